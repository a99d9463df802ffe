// The drag utility: which handler takes a drag, refusals, an end over no slot,
// one item on the cursor at a time, and the floating copy that never catches
// the pointer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/EventData.h"
#include "tests/screens/inventory/InventoryUiFixture.h"
#include "screens/inventory/drag/DragHandlers.h"

namespace inventoryuitest {
namespace {

using game::inventory::DragHandlerBase;
using game::inventory::InventoryUIDragUtility;

// Each test gets a new bag and chest from the fixture. The handler list is reached through a
// static call instead, so it does not belong to the test object.
class InventoryUIDragUtilityTest : public InventoryUiFixture {};

// A handler usable or not, with the priority it is given.
class FixedHandler : public game::inventory::StandardSlotDragHandler {
public:
    FixedHandler(int handlerPriority, bool usable) : StandardSlotDragHandler(handlerPriority), usable_(usable) {}
    // Ignores the slot and the pointer, so in the cases below nothing but priority, usability and
    // position in the list can decide.
    bool CanUse(game::inventory::ItemCollectionSlotUIBase*, const platform::PointerEventData&) override { return usable_; }

private:
    bool usable_;
};

// Checks the desktop list with real button and shift input first, then swaps in fixed handlers to
// test the choice itself.
TEST_F(InventoryUIDragUtilityTest, TheUsableHandlerOfHighestPriorityWinsAndTiesGoToTheEarlier) {
    ItemCollectionSlotUI& slot = ViewOf(bag, 0);
    platform::PointerEventData left;
    platform::PointerEventData right;
    right.button = 1;
    // A reference to the live list: clearing and filling it below changes what FindBestDragHandler
    // searches.
    auto& handlers = InventoryUIDragUtility::DragHandlers();
    ASSERT_EQ(handlers.size(), 2u) << "no mobile handler on desktop";
    EXPECT_EQ(InventoryUIDragUtility::FindBestDragHandler(&slot, left), handlers[0].get()) << "left button: standard";
    EXPECT_EQ(InventoryUIDragUtility::FindBestDragHandler(&slot, right), nullptr) << "right without shift: none";
    // The key press comes from a script, so a step is needed before the handlers can see it.
    platform::InputScript().Press(platform::KeyCode::LeftShift).Play();
    Step();
    EXPECT_EQ(InventoryUIDragUtility::FindBestDragHandler(&slot, right), handlers[1].get()) << "the unstack input";

    struct Case {
        std::vector<std::pair<int, bool>> list;
        // Index into the row's list, or -1 when no handler should be found.
        int expected;
    };
    // With priorities 0, 10 and 20 all usable, index 2 wins; with 20 unusable, 10 wins at index 1.
    // Two fives give index 0, the earlier. The row with 20 before 10 shows that a later position
    // does not beat a higher priority.
    const Case cases[] = {
        {{{0, true}, {10, true}, {20, true}}, 2},
        {{{0, true}, {10, true}, {20, false}}, 1},
        {{{5, true}, {5, true}}, 0},
        {{{20, true}, {10, true}}, 0},
        {{{0, false}, {10, false}}, -1},
    };
    for (const Case& c : cases) {
        // Destroys the previous row's handlers, so a found pointer is good only within its own
        // round.
        handlers.clear();
        for (auto [priority, usable] : c.list) handlers.push_back(std::make_unique<FixedHandler>(priority, usable));
        DragHandlerBase* found = InventoryUIDragUtility::FindBestDragHandler(&slot, left);
        EXPECT_EQ(found, c.expected < 0 ? nullptr : handlers[static_cast<std::size_t>(c.expected)].get());
    }
}

TEST_F(InventoryUIDragUtilityTest, TheMobileHandlerTakesTouchDragsOnAPhone) {
    // Starts from the current info so that only the platform flag changes.
    platform::AppInfo info = platform::Application::info();
    info.isMobilePlatform = true;
    platform::Application::SetInfo(info);
    // A new engine builds the list afresh: on a phone it has the mobile handler.
    InventoryUIDragUtility::DragHandlers().clear();
    InventoryUIDragUtility::DragHandlers().push_back(std::make_unique<game::inventory::StandardSlotDragHandler>(0));
    InventoryUIDragUtility::DragHandlers().push_back(std::make_unique<game::inventory::MobileSlotDragHandler>(20));
    // The touch is never ended, so finger 3 is still down when the handler is chosen. The event
    // below carries the same id.
    platform::InputScript().TouchBegin(3, SlotCentre(bag, 0)).Wait(2).Play();
    Step();
    platform::PointerEventData finger;
    finger.pointerId = 3;
    EXPECT_EQ(InventoryUIDragUtility::FindBestDragHandler(&ViewOf(bag, 0), finger),
              InventoryUIDragUtility::DragHandlers()[1].get());
    // The mobile handler has the higher priority, 20 against 0, so the standard one can win here
    // only because the mobile one refuses this pointer.
    platform::PointerEventData mouse;
    EXPECT_EQ(InventoryUIDragUtility::FindBestDragHandler(&ViewOf(bag, 0), mouse),
              InventoryUIDragUtility::DragHandlers()[0].get())
        << "the mouse pointer (-1) is no finger";
}

TEST_F(InventoryUIDragUtilityTest, ABeginNoHandlerTakesLeavesNoCopy) {
    // The slot is filled so that the refusal comes from the middle button and not from an empty
    // slot.
    parts.Put(*bag, 0, itemstest::kApple, 3);
    platform::PointerEventData middle;
    middle.button = 2;
    EXPECT_EQ(InventoryUIDragUtility::OnBeginDrag(ViewOf(bag, 0), middle), nullptr);
    EXPECT_FALSE(InventoryUIDragUtility::IsDragging());
    Step();
    EXPECT_EQ(FloatingCopies(), 0);
}

TEST_F(InventoryUIDragUtilityTest, EndingOverNoSlotLeavesTheEndEmptyAndStillDestroysTheCopy) {
    parts.Put(*bag, 2, itemstest::kApple, 3);
    platform::PointerEventData left;
    // The pointer never moves in this test, so no slot is hovered when the drag ends.
    game::inventory::UIDragModel* model = InventoryUIDragUtility::OnBeginDrag(ViewOf(bag, 2), left);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->startIndex, 2);
    EXPECT_EQ(model->startItemCollection, bag.collection.get());
    EXPECT_TRUE(InventoryUIDragUtility::IsDragging());
    EXPECT_EQ(FloatingCopies(), 1);

    // A second begin while the copy is on the cursor is refused with a warning.
    EXPECT_EQ(InventoryUIDragUtility::OnBeginDrag(ViewOf(bag, 2), left), nullptr);
    EXPECT_TRUE(log.Contains(InventoryUIDragUtility::kSecondDragWarning, platform::LogLevel::Warning));
    EXPECT_EQ(FloatingCopies(), 1) << "no second copy";

    // The refused second begin has not disturbed the first drag, which still ends with a model.
    model = InventoryUIDragUtility::OnEndDrag(left);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->endIndex, -1);
    EXPECT_EQ(model->endItemCollection, nullptr);
    EXPECT_FALSE(model->EndedOnSlot());
    EXPECT_FALSE(InventoryUIDragUtility::IsDragging());
    // The dragging state is checked at once, the copy on the canvas only after a step.
    Step();
    EXPECT_EQ(FloatingCopies(), 0);
    EXPECT_NE(InventoryUIDragUtility::CurrentDragHandler(), nullptr) << "the handler stays chosen";
}

// The copy follows the pointer on the overlay canvas and never blocks the
// raycast, so the slot under it is entered and takes the drop.
TEST_F(InventoryUIDragUtilityTest, TheCopyFollowsThePointerAndNeverCatchesIt) {
    parts.Put(*bag, 0, itemstest::kApple, 3);
    parts.Put(*chest, 4, itemstest::kWood, 2);
    // Slots are 110 apart, so bag slot 0 is at (60, 60) and chest slot 4 at (60 + 4 * 110, 400) =
    // (500, 400).
    const Vector2 from = SlotCentre(bag, 0);
    const Vector2 to = SlotCentre(chest, 4);
    // The first move, to (80, 80), stays inside the 100-wide source slot. The button is not
    // released here, so the drag is still on during the checks.
    platform::InputScript()
        .MoveMouse(from).Wait(1).MouseDown(0, from).Wait(1)
        .MoveMouse(from + Vector2(20, 20)).Wait(1).MoveMouse(to).Wait(1).Play();
    Step(5);
    ItemCollectionSlotUI* copy = dynamic_cast<ItemCollectionSlotUI*>(InventoryUIDragUtility::CurrentlyDragging());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Position().x, to.x);
    EXPECT_EQ(copy->GetTransform().Position().y, to.y);
    EXPECT_FALSE(copy->GetGameObject().GetComponent<platform::CanvasGroup>()->blocksRaycasts);
    EXPECT_EQ(ItemCollectionSlotUI::HoveringSlot(), &ViewOf(chest, 4)) << "the slot under the copy is entered";
    // The drop goes to the hovered slot; a copy that caught the pointer would have kept the chest
    // slot from being entered.
    platform::InputScript().MouseUp(0, to).Play();
    Step(3);
    EXPECT_EQ(chest->Item(4u).item()->ID(), itemstest::kApple) << "apples and wood swapped";
    EXPECT_EQ(bag->Item(0u).item()->ID(), itemstest::kWood);
    EXPECT_EQ(FloatingCopies(), 0);
}

}  // namespace
}  // namespace inventoryuitest
