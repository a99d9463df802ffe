// The full-bag marker of the home HUD: it grows when the last slot of the
// player's bag fills, shrinks when one frees, and an event that changes
// nothing starts no tween; without an inventory manager it shows not full.

#include <gtest/gtest.h>

#include <string>

#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemController.h"
#include "game/items/PlayerBag.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/ui/views/CompanionsRun.h"
#include "ui/views/InventoryFull.h"

namespace viewstest {
namespace {

using game::views::InventoryFull;

// Adds only a suite name to CompanionsRun. The inherited TearDown still checks the game's log for
// errors after the test.
class HomeFullBagMarker : public CompanionsRun {};

float ScaleY(const InventoryFull& marker) { return marker.GetGameObject().GetTransform().LocalScale().y; }

TEST_F(HomeFullBagMarker, GrowsWhenTheLastSlotFillsAndShrinksWhenOneFrees) {
    ASSERT_TRUE(Enter("HomeLocation", "FullBagMarker"));
    auto* marker = platform::GameObject::Find("FullBagMarker")->GetComponent<InventoryFull>();
    ASSERT_NE(marker, nullptr);
    game::ItemCollectionBase* bag = game::PlayerBag::Collection();
    ASSERT_NE(bag, nullptr);
    EXPECT_FALSE(marker->IsFull());
    EXPECT_EQ(ScaleY(*marker), 0) << "the scale set with the scene, while the bag has room";

    game::InventoryManager& inventory = *game::InventoryManager::Current();
    const std::uint32_t stone = *game::ItemController::Controller()->ItemIdByName("stone");
    // The cap of 200 ends the loop if stones stop fitting while a slot still counts as empty; the
    // assertion below then reports it instead of the test hanging.
    for (int i = 0; i < 200 && bag->GetEmptySlotCount(true) > 0; ++i) inventory.AddItem(game::ItemAmount(stone, 50), "Test");
    ASSERT_EQ(bag->GetEmptySlotCount(true), 0u);
    EXPECT_TRUE(marker->IsFull());
    // No frame has been stepped since the bag filled, so fullness and the tween both follow from
    // the inventory event itself.
    ASSERT_NE(marker->ScaleTween(), nullptr);
    // Three frames of a tenth each, which lands inside the half second of growth and leaves the
    // scale between its two ends.
    StepSeconds(0.3f);
    EXPECT_GT(ScaleY(*marker), 0);
    EXPECT_LT(ScaleY(*marker), 1);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(ScaleY(*marker), 1) << "grown over half a second";
    // A finished tween is let go, so a non-null ScaleTween means that a change is still running.
    EXPECT_EQ(marker->ScaleTween(), nullptr);

    inventory.RemoveItem(stone, 50, false);
    EXPECT_FALSE(marker->IsFull());
    ASSERT_NE(marker->ScaleTween(), nullptr);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(ScaleY(*marker), 0);

    inventory.RemoveItem(stone, 10, false);  // an event, still not full
    EXPECT_EQ(marker->ScaleTween(), nullptr) << "no change of fullness, no tween";

    // Hidden, it no longer follows the bag.
    marker->GetGameObject().SetActive(false);
    // The bag is filled again while the marker is inactive, so its IsFull keeps the earlier answer
    // until it is shown.
    for (int i = 0; i < 200 && bag->GetEmptySlotCount(true) > 0; ++i) inventory.AddItem(game::ItemAmount(stone, 50), "Test");
    EXPECT_FALSE(marker->IsFull());
    marker->GetGameObject().SetActive(true);
    EXPECT_TRUE(marker->IsFull()) << "shown again, it reads the bag at once";
}

class NoInventoryManager : public platform::testing::TestWorld {};

TEST_F(NoInventoryManager, TheMarkerShowsNotFullSubscribesNothingAndSaysSoOnce) {
    game::PlayerBag::Serve();
    ASSERT_EQ(game::InventoryManager::Current(), nullptr);
    platform::GameObject& object = platform::GameObject::Create("FullBagMarker");
    // 0.25 is neither the shown nor the hidden scale, so the last check would notice a write of
    // either one.
    object.GetTransform().SetLocalScale({1, 0.25f, 1});
    auto& marker = object.AddComponent<InventoryFull>();
    // Counts over the whole log at each call, so the second use also catches a warning repeated by
    // the deactivation or the twenty frames.
    auto warnings = [&] {
        int count = 0;
        for (const auto& entry : log.Entries())
            if (entry.message.find("[InventoryFull] No inventory manager") != std::string::npos) ++count;
        return count;
    };
    EXPECT_EQ(warnings(), 1);
    EXPECT_FALSE(marker.IsFull());
    EXPECT_EQ(marker.ScaleTween(), nullptr);
    object.SetActive(false);
    Step(20);
    EXPECT_EQ(warnings(), 1) << "deactivation has nothing to undo";
    EXPECT_EQ(object.GetTransform().LocalScale().y, 0.25f);
}

}  // namespace
}  // namespace viewstest
