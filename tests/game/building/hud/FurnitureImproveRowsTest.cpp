// The home's manage-furniture window lists what improving the selected piece
// needs: one row per required item other than the piece itself, copied from the
// window's hidden row template, in the enough or the lacking colour. No shipped
// furniture improves yet, so the test gives the start chest a next level.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/building/BuildingItem.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/hud/ManageFurnitureWndController.h"
#include "game/building/hud/RequireResourceItemController.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/ItemAmount.h"
#include "game/items/InventoryManager.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/ShippedHome.h"

namespace buildingtest {
namespace {

// Runs the real home with its shipped window instead of a hand-wired one. The test finds the start
// chest, edits two blueprints so that the chest has something to improve into, and selects it
// through the assistant. It then reads the rows under the window's container, adds the missing
// wood, asks for a refresh and reads them again. The blueprint edits must come before the
// selection, since that is when the window first fills.
constexpr std::uint32_t kWood = 21;

class FurnitureImproveRowsTest : public gametest::ShippedHome {
protected:
    // The start chest's drawn record.
    game::BuildingItemObject* StartChest() {
        // The chest is recognised by the BoxTrigger somewhere under its object, inactive children
        // included, and not by an item id. Records whose object is gone are passed over, and
        // without a match the result is null.
        for (const auto& record : game::BuildingAssistant::Instance()->DrawnItems())
            if (platform::GameObject* object = record->buildingItemGO.Get())
                if (object->GetComponentInChildren<game::BoxTrigger>(true)) return record.get();
        return nullptr;
    }
    // Opens the otherwise read-only configuration for editing. The change applies to the very
    // blueprint that the game uses.
    static game::CraftingBlueprintConfig& Config(const game::BlueprintEntity& blueprint) {
        return const_cast<game::CraftingBlueprintConfig&>(blueprint.Config());
    }
    // The listed rows as "<amount> enough" or "<amount> lacking".
    static std::vector<std::string> Rows(const game::ManageFurnitureWndController& window) {
        std::vector<std::string> rows;
        platform::Transform& container = window.RequirementsContainer->GetTransform();
        for (int i = 0; i < container.ChildCount(); ++i) {
            platform::GameObject& row = container.GetChild(i)->GetGameObject();
            auto* requirement = row.GetComponent<game::RequireResourceItemController>();
            // A destroyed row can remain a child until the frame ends, so flagged rows are left
            // out, as are children that are not requirement rows.
            if (row.IsDestroyFlagged() || !requirement) continue;
            EXPECT_TRUE(row.ActiveSelf()) << "a listed row shows";
            const bool enough = requirement->EnoughLabel->GetGameObject().ActiveSelf();
            // Exactly one of the two labels may show; both on or both off would make the row
            // ambiguous.
            EXPECT_NE(enough, requirement->LackingLabel->GetGameObject().ActiveSelf()) << "one label of the two";
            // The amount is read from the enough label even for a lacking row, because the text is
            // set on both. A row short of 4 wood thus reads "4 lacking".
            rows.push_back(requirement->EnoughLabel->GetText() + (enough ? " enough" : " lacking"));
        }
        return rows;
    }
};

TEST_F(FurnitureImproveRowsTest, TheShippedWindowListsTheOtherRequirementsFromItsHiddenTemplate) {
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    game::BuildingItemObject* chest = StartChest();
    ASSERT_NE(chest, nullptr) << "the start base has a chest";
    const game::BlueprintEntity* blueprint = chest->buildingItem->GetBlueprint();
    ASSERT_NE(blueprint, nullptr);
    const game::BlueprintEntity* next = nullptr;
    // Any other furniture blueprint will do as the next level; the loop simply ends up with the
    // last one.
    for (const game::BlueprintEntity* other : game::InventoryManager::Current()->GetFurnitureBlueprints())
        if (other != blueprint) next = other;
    ASSERT_NE(next, nullptr);
    Config(*blueprint).IsCanImproved = true;
    // The two blueprints are tied together by a shared improve name and by levels that differ by
    // one.
    Config(*blueprint).ImproveName = Config(*next).ImproveName = "Chest";
    Config(*next).Level = blueprint->Config().Level + 1;
    // The second requirement is the item that the chest's own blueprint yields, which is the chest
    // itself. It is the one that must not get a row.
    const_cast<game::BlueprintEntity*>(next)->RequiredItems.Items = {
        game::ItemAmount(kWood, 4), game::ItemAmount(blueprint->ResultItems.Items.front().ItemId(), 1)};

    // The argument includes inactive objects, which is needed because the window is still closed.
    auto* window = platform::FindObjectOfType<game::ManageFurnitureWndController>(true);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->RequirementRowTemplate.Get(), nullptr);
    EXPECT_FALSE(window->RequirementRowTemplate->ActiveSelf()) << "the template waits hidden";

    assistant->buildingModeOn = true;
    assistant->currentInventoryType = game::BuildingInventoryType::Furniture;
    assistant->SelectPlacedItem(*chest->buildingItem, {}, {1, 1, 1});
    // One frame passes so that the window is open and filled before it is read.
    game_->Engine().StepFrames(1);
    ASSERT_TRUE(window->GetGameObject().ActiveInHierarchy()) << "selecting furniture opens the window";
    EXPECT_TRUE(window->ImprovePanel->ActiveSelf());
    EXPECT_TRUE(window->ImproveButton->GetGameObject().ActiveSelf());
    // Two items are required and one row is listed: the 4 wood, of which none has been added yet.
    EXPECT_EQ(Rows(*window), (std::vector<std::string>{"4 lacking"})) << "the chest itself is left out";

    // Exactly the required 4 are added, so having just the needed amount must count as enough.
    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kWood, "test", 4));
    game::EventMessenger::Broadcast(game::BuildingInventoryEvents::UPDATE_BUILDING_IMPROVE_INF);
    game_->Engine().StepFrames(1);
    EXPECT_EQ(Rows(*window), (std::vector<std::string>{"4 enough"})) << "the rows are made anew";
    // The rows are copies that get shown; the template they come from has to stay hidden after a
    // refresh as well.
    EXPECT_FALSE(window->RequirementRowTemplate->ActiveSelf());
    assistant->CancelPlacement();
}

} // namespace
} // namespace buildingtest
