// The player uses only objects whose tag it is allowed (on the shipped player
// "Resource", "Bench" and the untagged stations and containers): the selection
// passes over an open door or an enemy, and every object the forest and the
// home ship for use carries an allowed tag.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/locations/doors/DoorObject.h"
#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/interactables/LocationInteraction.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/game/ShippedHome.h"
#include "tests/game/player/ForestRun.h"

namespace locationstest {
namespace {

using platform::Vector3;

// The shipped objects registered for use whose tag the player does not take.
std::vector<std::string> RefusedByTag() {
    std::vector<std::string> refused;
    for (const auto& entry : game::LocationSettings::Instance()->Interactables()) {
        const game::InteractableObject* object = entry.Get();
        if (!object || game::LocationInteraction::TagAllowed(*object)) continue;
        // An open door is passed over on purpose.
        if (object->GetGameObject().CompareTag(game::DoorObject::kOpenTag)) continue;
        refused.push_back(object->GetGameObject().Name() + " (" + object->GetGameObject().Tag() + ")");
    }
    return refused;
}

class ForestTags : public playertest::ForestRun {};

TEST_F(ForestTags, TheSelectionTakesOnlyTheTagsThePlayerMayUse) {
    EXPECT_EQ(Player().interactableTags, (std::vector<std::string>{"Resource", "Bench", "Untagged", "Trap"}))
        << "as the player prefab ships: armed traps are used to disarm them";
    game::PineTreeObject* pine = nullptr;
    for (game::PineTreeObject* candidate : platform::FindObjectsOfType<game::PineTreeObject>(false))
        if (std::abs(candidate->GetTransform().Position().z - 1.5f) < 0.1f) pine = candidate;
    ASSERT_NE(pine, nullptr) << "the pine by the spawn point";
    game::LocationInteraction* interaction = game::LocationInteraction::Instance();
    ASSERT_NE(interaction, nullptr);
    const Vector3 beside = pine->GetTransform().Position() + Vector3(0.6f, 0, 0);

    struct Case {
        const char* tag;
        std::vector<std::string> allowed;
        bool selected;
    };
    const Case cases[] = {
        {"Resource", {"Resource"}, true},
        {"DoorOpen", {"Resource"}, false},
        {"Enemy", {"Resource"}, false},
        {"Untagged", {"Resource"}, false},
        {"Loot", {"Resource", "Loot"}, true},
        {"Resource", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " with " + std::to_string(c.allowed.size()) + " allowed");
        pine->GetGameObject().SetTag(c.tag);
        Player().interactableTags = c.allowed;
        EXPECT_EQ(interaction->SelectTarget(beside) == pine, c.selected) << "the use key";
        const platform::GameObject* automatic = interaction->NearestAutoTarget(beside, 1.0f, nullptr);
        EXPECT_EQ(automatic == &pine->GetGameObject(), c.selected) << "auto collect";
    }
}

TEST_F(ForestTags, EveryObjectTheForestShipsForUseCarriesAnAllowedTag) {
    ASSERT_FALSE(game::LocationSettings::Instance()->Interactables().empty());
    EXPECT_EQ(RefusedByTag(), std::vector<std::string>{});
}

class HomeTags : public gametest::ShippedHome {};

TEST_F(HomeTags, EveryObjectTheHomeShipsForUseCarriesAnAllowedTag) {
    ASSERT_NE(game::LocationSettings::Instance(), nullptr);
    ASSERT_FALSE(game::LocationSettings::Instance()->Interactables().empty());
    EXPECT_EQ(RefusedByTag(), std::vector<std::string>{});
}

} // namespace
} // namespace locationstest
