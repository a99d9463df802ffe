// The shipped player at home marks every level reached with a glow that
// follows the character for four seconds; each level gets its own.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/game/ShippedHome.h"

namespace playertest {
namespace {

// Raises levels through the experience controller and counts the glow objects alive in the scene
// as frames pass. Two glows are started 60 frames apart, so their lifetimes overlap and one must
// end without taking the other along. Frames run at 30 a second here, which makes a lifetime 120
// frames.
class LevelUpEffect : public gametest::ShippedHome {
protected:
    void Frames(int count) { game_->Engine().StepFrames(count); }
    // Goes through transforms because every game object has one, and picks the glows by the name
    // an instantiated copy of the prefab gets.
    static std::vector<platform::Transform*> Glows() {
        std::vector<platform::Transform*> glows;
        for (platform::Transform* object : platform::FindObjectsOfType<platform::Transform>())
            if (object->GetGameObject().Name() == "LevelUpGlow(Clone)") glows.push_back(object);
        return glows;
    }
};

TEST_F(LevelUpEffect, EachLevelReachedGlowsOnTheCharacterForFourSeconds) {
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->levelUpEffect.Get(), nullptr) << "the prefab carries the effect";
    ASSERT_TRUE(Glows().empty());
    game::GameManager::Instance()->Experience().AddLevels(1);
    // No frame has been stepped since the level was added, so the glow has to appear within the
    // call itself.
    ASSERT_EQ(Glows().size(), 1u);
    platform::Transform* glow = Glows().front();
    EXPECT_EQ(glow->Parent(), &player->GetGameObject().GetTransform()) << "it follows the character";
    EXPECT_TRUE(glow->GetGameObject().ActiveInHierarchy());
    Frames(60);  // two seconds
    game::GameManager::Instance()->Experience().AddLevels(1);
    EXPECT_EQ(Glows().size(), 2u);
    // The first glow is now 60 + 70 = 130 frames old, past its 120, while the second has lived 70.
    Frames(70);
    EXPECT_EQ(Glows().size(), 1u) << "the first gone after four seconds";
    // Brings the second glow to 130 frames as well.
    Frames(60);
    EXPECT_TRUE(Glows().empty());
}

}  // namespace
}  // namespace playertest
