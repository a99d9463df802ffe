// The slot views: the order of the position setters, input matching, tap
// recognition, the padded hit rectangle, drops from reference collections,
// splits of small stacks and the long tap that fires once per press.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/items/ItemEvents.h"
#include "platform/engine/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventData.h"
#include "tests/screens/inventory/InventoryUiFixture.h"
#include "screens/inventory/InventoryActionInput.h"
#include "ui/windows/UIWindowUtility.h"

namespace inventoryuitest {
namespace {

using game::inventory::EventType;
using game::inventory::InventoryActionInput;
using game::inventory::MobileUIAction;
using game::inventory::PointerButton;

// Exercises slot views over real collections, partly with scripted pointer input and partly by
// calling the pointer handlers directly. A press goes through the bindings in the settings, and
// the outcome is read from the count of used items, the contents of bag and chest, or the confirm
// and amount dialogs. Presses close in time can join into one gesture, so tests wait some frames
// between presses that must not belong together. Settings changed by a test have to be in place
// before the press that relies on them.
class ItemCollectionSlotUITest : public InventoryUiFixture {};

// Which setters write the item's own position, for a collection that holds its
// items and for one that only points at them.
TEST_F(ItemCollectionSlotUITest, OnlyASetterThatFindsItemCollectionAndIndexWritesTheItemsPosition) {
    struct Case {
        bool references;
        std::uint32_t indexAfterCollection, indexAfterIndex;
        bool collectionAfterCollection;
    };
    // In the plain collection the collection setter claims the item but leaves index 3, and the
    // index setter then writes 7. In the reference collection neither setter touches the item,
    // since its position belongs to the collection it lives in.
    for (const Case c : {Case{false, 3, 7, true}, Case{true, 3, 3, false}}) {
        SCOPED_TRACE(c.references ? "reference collection" : "plain collection");
        game::InventoryItemBase& apple = parts.Make(itemstest::kApple, 2);
        apple.ItemIndex = 3;
        apple.ItemCollection = nullptr;
        chest->useReferences = c.references;
        // The view slot and the data slot are driven through the same interface and must obey the
        // same rule.
        for (bool viewSlot : {true, false}) {
            // Owns the data slot for one pass; `slot` merely points into it, so it must be
            // declared outside the branch.
            std::unique_ptr<game::inventory::ItemCollectionSlotData> data;
            game::ICollectionItem* slot = nullptr;
            if (viewSlot) {
                slot = &platform::Instantiate(*slotTemplate);
            } else {
                data = std::make_unique<game::inventory::ItemCollectionSlotData>();
                slot = data.get();
            }
            // The pass before may have left the item with a collection and index 7, so both are
            // reset for each kind of slot.
            apple.ItemIndex = 3;
            apple.ItemCollection = nullptr;
            // The item comes first here, when the slot has no collection yet, so there is no
            // position to write.
            slot->item(&apple);
            EXPECT_EQ(apple.ItemCollection, nullptr) << "item before collection";
            EXPECT_EQ(apple.ItemIndex, 3u);
            slot->itemCollection(chest.collection.get());
            EXPECT_EQ(apple.ItemCollection == chest.collection.get(), c.collectionAfterCollection);
            EXPECT_EQ(apple.ItemIndex, c.indexAfterCollection) << "the collection setter leaves the index";
            slot->index(7);
            EXPECT_EQ(apple.ItemIndex, c.indexAfterIndex);
        }
        chest->useReferences = false;
    }
}

TEST_F(ItemCollectionSlotUITest, TriggersOnADataSlotWarnOncePerCallAndChangeNothing) {
    game::ItemCollectionBase& collection = *bag;
    game::InventoryItemBase& apple = parts.Put(collection, 0, itemstest::kApple, 6);
    game::inventory::ItemCollectionSlotData data;
    // The slot gets a real collection and a filled stack, so a trigger that did act would show up
    // in the counts below.
    data.itemCollection(&collection);
    data.item(&apple);
    data.TriggerUse();
    data.TriggerDrop(true);
    data.TriggerUnstack(&collection, -1);
    data.TriggerContextMenu();
    int warnings = 0;
    for (const platform::LogEntry& entry : log.Entries())
        if (entry.message.find(game::inventory::ItemCollectionSlotData::kTriggerWarning) != std::string::npos) ++warnings;
    // Four different triggers give four warnings: unlike a once-only message, this one comes again
    // with each call.
    EXPECT_EQ(warnings, 4);
    // Both the stack and the total are checked: a drop would lower the total, an unstack only the
    // stack.
    EXPECT_EQ(apple.CurrentStackSize(), 6u);
    EXPECT_EQ(collection.GetItemCount(itemstest::kApple), 6u);
    EXPECT_EQ(ViewOf(bag, 5).GetShownDefinition(), nullptr) << "an empty slot shows no definition";
    EXPECT_EQ(ViewOf(bag, 0).GetShownDefinition(), &apple);
}

// (event used, input phase, button pressed, key needed and held, mobile) -> match.
TEST_F(ItemCollectionSlotUITest, InputMatchesOverEventUsedTypeButtonKeyAndPlatform) {
    struct Case {
        const char* name;
        EventType used, phase;
        MobileUIAction performed, bound;
        int button;
        bool mobile, allPlatforms, expected;
    };
    // Without a bound tap, phase and button decide, and button 1 is the right one. With a bound
    // tap the kind of tap decides and the button is ignored, so button 0 passes on a phone. On
    // desktop a tap counts only if the input allows it on all platforms; otherwise button 0 fails
    // against the right button.
    const Case cases[] = {
        {"same phase, right button", EventType::OnPointerUp, EventType::OnPointerUp, MobileUIAction::None,
         MobileUIAction::None, 1, false, false, true},
        {"wrong button", EventType::OnPointerUp, EventType::OnPointerUp, MobileUIAction::None, MobileUIAction::None, 0,
         false, false, false},
        {"other phase", EventType::OnPointerDown, EventType::OnPointerUp, MobileUIAction::None, MobileUIAction::None, 1,
         false, false, false},
        {"All passes any phase", EventType::All, EventType::OnPointerDown, MobileUIAction::None, MobileUIAction::None, 1,
         false, false, true},
        {"None passes nothing", EventType::None, EventType::None, MobileUIAction::None, MobileUIAction::None, 1, false,
         false, false},
        {"tap on a phone", EventType::All, EventType::OnPointerUp, MobileUIAction::LongTap, MobileUIAction::LongTap, 0,
         true, false, true},
        {"tap on desktop", EventType::All, EventType::OnPointerUp, MobileUIAction::LongTap, MobileUIAction::LongTap, 0,
         false, false, false},
        {"tap on desktop, all platforms", EventType::All, EventType::OnPointerUp, MobileUIAction::DoubleTap,
         MobileUIAction::DoubleTap, 0, false, true, true},
        {"other tap kind", EventType::All, EventType::OnPointerUp, MobileUIAction::SingleTap, MobileUIAction::DoubleTap,
         0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the current settings and changes the mobile flag alone, so the rest of the
        // application info stays as it was.
        platform::AppInfo info = platform::Application::info();
        info.isMobilePlatform = c.mobile;
        platform::Application::SetInfo(info);
        InventoryActionInput input(PointerButton::Right, c.phase, platform::KeyCode::None, c.bound);
        input.mobileActionOnAllPlatforms = c.allPlatforms;
        platform::PointerEventData event;
        event.button = c.button;
        EXPECT_EQ(input.Matches(c.performed, c.used, &event), c.expected);
    }

    // A key must be held as well.
    platform::AppInfo desktop = platform::Application::info();
    // The last case of the table left the platform mobile, and the key check below is about
    // desktop input.
    desktop.isMobilePlatform = false;
    platform::Application::SetInfo(desktop);
    InventoryActionInput shifted(PointerButton::Right, EventType::OnPointerUp, platform::KeyCode::LeftShift,
                                 MobileUIAction::None);
    platform::PointerEventData right;
    right.button = 1;
    // Button and phase fit, but shift is not down yet, so the missing key alone makes this fail.
    EXPECT_FALSE(shifted.Matches(&right, EventType::OnPointerUp));
    platform::InputScript().Press(platform::KeyCode::LeftShift).Play();
    // The pressed key is seen once the input script has had a frame to play.
    Step();
    EXPECT_TRUE(shifted.Matches(&right, EventType::OnPointerUp));
    EXPECT_FALSE(shifted.Matches(nullptr, EventType::OnPointerUp)) << "no event, no button";
}

TEST_F(ItemCollectionSlotUITest, TwoQuickPressesAreADoubleTapOnlyOnTheSameItemId) {
    PutPill(*bag, 0, 3);
    PutPill(*bag, 1, 4);
    parts.Put(*bag, 2, itemstest::kWood, 4);
    // A double tap is recognised on the second press.
    settings.useInput = InventoryActionInput(PointerButton::Right, EventType::OnPointerDown, platform::KeyCode::None,
                                             MobileUIAction::DoubleTap);
    // Lets the double tap count in the desktop setting too; without it the tap binding would not
    // match.
    settings.useInput.mobileActionOnAllPlatforms = true;
    // A reference, so the checks below read the current count after each click.
    const int& used = usedItems.count;

    Click(SlotCentre(bag, 0));
    // The second press comes quickly enough, but pill and wood have different ids.
    Click(SlotCentre(bag, 2));
    EXPECT_EQ(used, 0) << "pill then wood is no double tap";
    EXPECT_EQ(ItemCollectionSlotUI::CurrentPointerDownItemId(), itemstest::kWood);
    // Waits long enough that the next press starts a new gesture.
    Step(20);
    // The pills lie in two slots as separate stacks of 3 and 4. They still pair, since the item id
    // is compared and not the slot or the stack.
    Click(SlotCentre(bag, 0));
    Click(SlotCentre(bag, 1));
    EXPECT_EQ(used, 1) << "two pills in a row are";

    Step(20);
    // The remembered id is not cleared by a press on an empty slot, so code that reads it must not
    // take it for the item under the pointer.
    Click(SlotCentre(bag, 5));
    EXPECT_EQ(ItemCollectionSlotUI::CurrentPointerDownItemId(), itemstest::kPill)
        << "an empty slot keeps the item id of the press before";
}

// Pointer-up positions around a slot centred at (60, 60), 100 wide, with 20 of
// padding: the padded rectangle is [0, 120) on both axes on an overlay canvas.
TEST_F(ItemCollectionSlotUITest, ReleasingOutsideThePaddedRectangleDoesNothingOnOverlayCanvasesOnly) {
    PutPill(*bag, 0, 9);
    // The padding is the total for both sides, 10 on each: 100 + 20 = 120 wide around 60 gives 0
    // to 120. The lower edge belongs to the rectangle, the upper does not, so 0 and 119.5 use the
    // item and 120 does not.
    settings.slotPadding = {20, 20};
    ItemCollectionSlotUI& slot = ViewOf(bag, 0);
    struct Case {
        platform::RenderMode mode;
        Vector2 at;
        bool used;
    };
    const Case cases[] = {
        {platform::RenderMode::ScreenSpaceOverlay, {60, 60}, true},
        {platform::RenderMode::ScreenSpaceOverlay, {0, 0}, true},
        {platform::RenderMode::ScreenSpaceOverlay, {119.5f, 119.5f}, true},
        {platform::RenderMode::ScreenSpaceOverlay, {120, 60}, false},
        {platform::RenderMode::ScreenSpaceOverlay, {60, -0.5f}, false},
        {platform::RenderMode::WorldSpace, {900, 900}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        // In world space the rectangle is not tested at all, so a release at (900, 900) still uses
        // the item.
        canvas->renderMode = c.mode;
        // The count runs on over the cases, so each one compares against its own start.
        const int before = usedItems.count;
        platform::PointerEventData event;
        event.button = 1;
        event.position = c.at;
        // The handlers are called directly because a real pointer at these positions would not
        // reach the slot in the outside cases.
        slot.OnPointerEnter(event);
        slot.OnPointerDown(event);
        slot.OnPointerUp(event);
        EXPECT_EQ(usedItems.count - before, c.used ? 1 : 0);
        // Keeps the presses of two cases apart, so they cannot be taken for one double tap.
        Step(20);
    }
    canvas->renderMode = platform::RenderMode::ScreenSpaceOverlay;
}

TEST_F(ItemCollectionSlotUITest, DraggingOutOfAReferenceCollectionOnlyClearsTheReference) {
    game::InventoryItemBase& apple = parts.Put(*bag, 0, itemstest::kApple, 5);
    chest->useReferences = true;
    // The chest slot now points at the apple that lives in bag slot 0; the same object is seen
    // from both.
    ASSERT_TRUE(chest->SetItem(3, &apple));
    const Vector2 nowhere{1000, 900};

    // Released over nothing, where an item from a normal collection would ask to be dropped. For a
    // reference just the chest slot is emptied.
    Drag(SlotCentre(chest, 3), nowhere);
    EXPECT_EQ(chest->Item(3u).item(), nullptr) << "the reference is gone";
    EXPECT_EQ(bag->Item(0u).item(), &apple) << "the item stays where it lives";
    EXPECT_FALSE(confirm->IsVisible()) << "nothing is dropped";

    // Over a UI panel a normal collection does not drop either.
    platform::Image& panel = MakeImage("Panel", {1500, 900}, {300, 200});
    // The layer marks the panel as UI; a release above it does not count as a drop into the world.
    panel.GetGameObject().SetLayer(game::windows::UIUtility::kUiLayer);
    Drag(SlotCentre(bag, 0), {1500, 900});
    EXPECT_FALSE(confirm->IsVisible());

    Drag(SlotCentre(bag, 0), nowhere);
    // Fatal on failure, because the following lines read and confirm the dialog. Until Yes is
    // pressed all five apples stay in the bag.
    ASSERT_TRUE(confirm->IsVisible()) << "a drop asks first";
    EXPECT_EQ(confirm->titleText.Get()->GetText(), "Drop item");
    EXPECT_EQ(confirm->descriptionText.Get()->GetText(), "Drop " + apple.NameLocalize() + "?");
    EXPECT_EQ(bag->GetItemCount(itemstest::kApple), 5u);
    Yes(*confirm);
    EXPECT_FALSE(confirm->IsVisible());
    EXPECT_EQ(bag->GetItemCount(itemstest::kApple), 0u) << "confirmed, the apples leave the bag";
    // After three drags with three different endings, no dragged copy may be left on the screen.
    EXPECT_EQ(FloatingCopies(), 0);
}

TEST_F(ItemCollectionSlotUITest, AStackOfTwoOffersExactlyOneAndAStackOfOneCannotBeSplit) {
    parts.Put(*bag, 0, itemstest::kApple, 2);
    parts.Put(*bag, 1, itemstest::kApple, 1);
    // Shift stays held through both clicks, as splitting needs it together with the right button.
    platform::InputScript().Press(platform::KeyCode::LeftShift).Play();
    Step();
    // Sends enter, down and up with one event, so the press and the release are at the same point.
    auto rightClick = [&](ItemCollectionSlotUI& slot, Vector2 at) {
        platform::PointerEventData event;
        event.button = 1;
        event.position = at;
        slot.OnPointerEnter(event);
        slot.OnPointerDown(event);
        slot.OnPointerUp(event);
    };
    // The single apple goes first, while no dialog is open, so a visible one could only come from
    // this click.
    rightClick(ViewOf(bag, 1), SlotCentre(bag, 1));
    EXPECT_FALSE(amount->IsVisible()) << "a single item is not split";

    rightClick(ViewOf(bag, 0), SlotCentre(bag, 0));
    ASSERT_TRUE(amount->IsVisible());
    // One item has to stay behind, so the most that can be split off is 2 - 1 = 1, and the dialog
    // offers no other choice.
    EXPECT_EQ(amount->minValue(), 1);
    EXPECT_EQ(amount->maxValue(), 1);
    EXPECT_EQ(amount->inputField.Get()->GetText(), "1");
    EXPECT_EQ(amount->titleText.Get()->GetText(), "Split the stack");
    EXPECT_EQ(amount->descriptionText.Get()->GetText(), "How many of " + bag->Item(0u).item()->NameLocalize() + "?");
    Yes(*amount);
    EXPECT_EQ(bag->Item(0u).item()->CurrentStackSize(), 1u);
    EXPECT_EQ(bag->GetItemCount(itemstest::kApple), 3u) << "a split makes no apples";
    // Slots 0 and 1 hold one apple each and the split one lies in a third slot: it must not be
    // merged into the single apple of slot 1, which would leave two stacks.
    EXPECT_EQ(bag->FindAll(itemstest::kApple).size(), 3u);
}

// Use bound to the long tap: holding a slot for a second uses the item once,
// not on every 50 ms tick after the long-tap time.
TEST_F(ItemCollectionSlotUITest, ALongTapFiresOncePerPress) {
    PutPill(*bag, 0, 9);
    // The bound phase is the release, yet the long tap is what triggers the use, through its own
    // tap binding.
    settings.useInput = InventoryActionInput(PointerButton::Right, EventType::OnPointerUp, platform::KeyCode::None,
                                             MobileUIAction::LongTap);
    settings.useInput.mobileActionOnAllPlatforms = true;
    // Held far past the long-tap time, so a check that fires on each tick would count more than
    // one.
    Hold(SlotCentre(bag, 0), 30);
    EXPECT_EQ(usedItems.count, 1);
    // Five frames end before the long-tap time is reached, so the count stays where it was.
    Hold(SlotCentre(bag, 0), 5);
    EXPECT_EQ(usedItems.count, 1) << "a short press is no long tap";
    Step(20);
    // The once-per-press mark has to be cleared between presses, or this hold would leave the
    // count at 1.
    Hold(SlotCentre(bag, 0), 30);
    EXPECT_EQ(usedItems.count, 2) << "the next press fires again";
}

}  // namespace
}  // namespace inventoryuitest
