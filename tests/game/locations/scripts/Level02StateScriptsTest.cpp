// The state scripts of the shipped field (Level02): the rocks shown for the
// difficulty, the shed's roof that opens under the player with its room, the
// pine that falls away from the player, and the one-time trigger that starts
// the shed's wave.
#include <gtest/gtest.h>

#include "game/actors/spawning/waves/ZombieWaveControl.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/scripts/LocationRockInit.h"
#include "game/locations/scripts/RoofCondition.h"
#include "game/locations/scripts/RoofController.h"
#include "game/locations/scripts/TreeFelling.h"
#include "game/locations/scripts/ZombieWaveEventTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/ShippedHome.h"

namespace {

class Level02StateScripts : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        platform::SceneManager::LoadScene("Level02");
        ASSERT_TRUE(game_->Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "Level02"; }, 120));
        game_->Engine().StepFrames(3);
    }
    static bool Shown(const char* name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        return object && object->ActiveSelf();
    }
};

TEST_F(Level02StateScripts, RocksFollowTheDifficulty) {
    auto* rocks = gametest::Only<game::LocationRockInit>();
    ASSERT_NE(rocks, nullptr);
    struct Case {
        game::Difficulty difficulty;
        bool hard, normal, extra;
    };
    // None and Easy show the normal rocks; Hard shows the hard ones and keeps the extra one.
    for (const Case& c : {Case{game::Difficulty::None, false, true, false}, Case{game::Difficulty::Easy, false, true, false},
                          Case{game::Difficulty::Hard, true, false, false}}) {
        rocks->extraObject.Get()->SetActive(true);
        rocks->Apply(c.difficulty);
        EXPECT_EQ(rocks->hardVariant.Get()->ActiveSelf(), c.hard);
        EXPECT_EQ(rocks->normalVariant.Get()->ActiveSelf(), c.normal);
        EXPECT_EQ(rocks->extraObject.Get()->ActiveSelf(), c.hard) << "hidden unless Hard";
    }
}

TEST_F(Level02StateScripts, TheShedRoofOpensUnderThePlayerWithItsRoom) {
    auto* roof = gametest::Only<game::RoofController>();
    ASSERT_NE(roof, nullptr);
    auto* room = gametest::Only<game::RoomController>();
    ASSERT_NE(room, nullptr) << "the shed has its room";
    EXPECT_EQ(room->flags, (std::vector<std::uint8_t>{0, 0}));
    game::RoofCondition* condition = roof->condition.Get();
    ASSERT_NE(condition, nullptr) << "the roof writes into the shed room's condition";
    EXPECT_EQ(&condition->GetGameObject(), &room->GetGameObject());
    EXPECT_EQ(roof->index, 0);
    ASSERT_EQ(condition->flags, (std::vector<std::uint8_t>{1}));
    ASSERT_EQ(condition->objects.size(), 1u);
    EXPECT_TRUE(Shown("ShedShelves"));

    // Under the roof the roof, its marker and the room's objects go; out again they come back.
    roof->PlayerEntered();
    EXPECT_FALSE(Shown("RoofModel"));
    EXPECT_FALSE(Shown("RoofMarker"));
    EXPECT_FALSE(Shown("ShedShelves"));
    EXPECT_EQ(condition->flags[0], 0);
    roof->PlayerLeft();
    EXPECT_TRUE(Shown("RoofModel"));
    EXPECT_TRUE(Shown("RoofMarker"));
    EXPECT_TRUE(Shown("ShedShelves"));
    EXPECT_EQ(condition->flags[0], 1);

    // A second roof's flag still down keeps the room's objects and the marker hidden.
    condition->flags.push_back(0);
    roof->PlayerEntered();
    roof->PlayerLeft();
    EXPECT_TRUE(Shown("RoofModel"));
    EXPECT_FALSE(Shown("ShedShelves"));
    EXPECT_FALSE(Shown("RoofMarker"));
    condition->flags[1] = 1;
    roof->PlayerEntered();
    roof->PlayerLeft();
    EXPECT_TRUE(Shown("ShedShelves"));
    EXPECT_TRUE(Shown("RoofMarker"));

    // Index -1 leaves the condition alone: the roof shows only itself and its markers.
    roof->index = -1;
    roof->PlayerEntered();
    EXPECT_TRUE(Shown("ShedShelves"));
    EXPECT_EQ(condition->flags, (std::vector<std::uint8_t>{1, 1}));
    roof->PlayerLeft();
    EXPECT_TRUE(Shown("RoofMarker"));
}

TEST_F(Level02StateScripts, TheOneTimeTriggerStartsTheShedWaveOnce) {
    auto* trigger = gametest::Only<game::ZombieWaveEventTrigger>();
    ASSERT_NE(trigger, nullptr);
    auto* control = game::ZombieWaveControl::Instance();
    ASSERT_NE(control, nullptr);
    trigger->PlayerEntered();
    EXPECT_EQ(control->AliveZombies(), 2);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(trigger->saveKey + "_Enter", 0), 1);
    trigger->PlayerEntered();
    EXPECT_EQ(control->AliveZombies(), 2) << "once only";

    // A list without scene-set actions runs on every pass and marks nothing.
    int exits = 0;
    trigger->exitActions.AddListener(std::function<void()>([&exits] { ++exits; }));
    trigger->PlayerLeft();
    trigger->PlayerLeft();
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(trigger->saveKey + "_Exit", 0), 0);

    trigger->Reset();
    EXPECT_EQ(platform::PlayerPrefs::GetInt(trigger->saveKey + "_Enter", 0), 0);
}

TEST_F(Level02StateScripts, TheFelledPineFallsAwayFromThePlayer) {
    game::TreeFelling* felling = nullptr;
    for (game::TreeFelling* candidate : platform::FindObjectsOfType<game::TreeFelling>()) felling = candidate;
    ASSERT_NE(felling, nullptr);
    platform::Transform* tree = felling->tree.Get();
    ASSERT_NE(tree, nullptr);
    platform::Transform* pivot = tree->Parent();
    ASSERT_NE(pivot, nullptr);
    platform::GameObject* player = platform::GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    player->GetTransform().SetPosition(pivot->Position() + platform::Vector3(-3, 0, 0));
    felling->Fell();
    const platform::Vector3 forward = pivot->Forward();
    EXPECT_NEAR(forward.x, 1, 1e-3f) << "turned along the ground from the player to the tree";
    EXPECT_NEAR(forward.y, 0, 1e-3f);
    EXPECT_EQ(tree->Parent(), pivot) << "the node that holds the tree stays above it";
}

}  // namespace
