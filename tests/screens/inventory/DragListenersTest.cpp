// The two drag listeners: the outline that lights the slots a dragged item
// could go to (any slot of a collection; an equipment slot only for items of
// its types), and the panel that takes an item dropped on it from another
// collection, with its accept and decline indicators.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/equipment/CharacterUI.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Outline.h"
#include "tests/screens/inventory/InventoryUiFixture.h"
#include "screens/inventory/drag/DraggingOutline.h"
#include "screens/inventory/drag/IInventoryDragAccepter.h"
#include "screens/inventory/drag/InventoryDragAccepter.h"

namespace inventoryuitest {
namespace {

using game::inventory::DraggingOutline;
using game::inventory::InventoryDragAccepter;

// Worn on the head, whatever its catalogue row says.
class Helmet : public game::EquippableInventoryItem {
public:
    const game::EquipmentType* EquipmentType() const override { return &type; }
    // Held inside the item, so the pointer handed out stays valid as long as the item lives. Its
    // name is what the head slot lists among its equipment types.
    game::EquipmentType type{"Head", {}};
};

// Takes apples dropped on its panel.
class AppleStash : public platform::Behaviour, public game::inventory::IInventoryDragAccepter {
public:
    // This answer decides which indicator shows, not whether the item arrives: a knife gets false
    // here and still reaches AcceptDraggedItem when dropped.
    bool CanAcceptDraggedItem(game::InventoryItemBase& item) override { return item.ID() == itemstest::kApple; }
    // Notes only the id and leaves the item in its slot, so a drop on the stash changes no
    // collection.
    void AcceptDraggedItem(game::InventoryItemBase& item) override { accepted.push_back(item.ID()); }
    std::vector<std::uint32_t> accepted;
};

// Splits a drag into holding and releasing, so that a test can look at outlines and indicators
// while the item is still in the air.
class DragListenersTest : public InventoryUiFixture {
protected:
    // Presses at from and drags to `to`, leaving the button down.
    void DragAndHold(Vector2 from, Vector2 to) {
        // The short move of 15 by 15 gives the pointer a first motion with the button down before
        // it jumps to the goal. The waits add up to four frames, which the five steps below cover.
        platform::InputScript()
            .MoveMouse(from).Wait(1).MouseDown(0, from).Wait(1)
            .MoveMouse(from + Vector2(15, 15)).Wait(1).MoveMouse(to).Wait(1)
            .Play();
        Step(5);
    }
    // Ends a drag begun by DragAndHold. The steps afterwards let the drop and the end of the drag
    // be handled before anything is checked.
    void Release(Vector2 at) {
        platform::InputScript().MouseUp(0, at).Play();
        Step(3);
    }
    // Nothing connects the two components except the object they share, so the outline has to sit
    // on the slot's own object. It is returned because its enabled state is what the tests read.
    platform::Outline& Outlined(ItemCollectionSlotUI& slot) {
        auto& outline = slot.GetGameObject().AddComponent<platform::Outline>();
        slot.GetGameObject().AddComponent<DraggingOutline>();
        return outline;
    }
    // The object is made active but the window is not shown: from then on its visibility is up to
    // the accepter.
    game::windows::UIWindow& Indicator(const std::string& name) {
        game::windows::UIWindow& window = MakeWindow(name);
        window.GetGameObject().SetActive(true);
        return window;
    }
};

TEST_F(DragListenersTest, TheOutlineLightsTheSlotsThatCouldTakeTheDraggedItem) {
    game::CharacterUI equipment;
    equipment.collectionName = "Equipment";
    game::EquippableSlot head, body;
    head.SlotName = "Head";
    head.equipmentTypes = {"Head"};
    body.SlotName = "Body";
    body.equipmentTypes = {"Body"};
    equipment.slotDefinitions = {head, body};
    // The slot definitions are filled in before Awake and the view is bound after it, so that the
    // collection has its two slots when the view builds one slot view for each.
    equipment.Awake();
    platform::RectTransform& container = MakeRect("EquipmentSlots", {0, 0}, {0, 0}, nullptr, Vector2::Zero());
    auto& view = container.GetGameObject().AddComponent<game::inventory::ItemCollectionView>();
    view.slotTemplate = slotTemplate;
    view.container = &container;
    view.Bind(equipment);
    for (std::uint32_t i = 0; i < 2; ++i) {
        auto* rect = view.ViewOf(i)->GetGameObject().GetComponent<platform::RectTransform>();
        // With both anchors at zero the position counts from the lower left corner of the parent.
        // The two slots land at x 1500 and 1620, away from the point where the drags are held.
        rect->anchorMin = rect->anchorMax = Vector2::Zero();
        rect->anchoredPosition = Vector2(1500 + static_cast<float>(i) * 120, 800);
    }
    platform::Outline& bagSlot = Outlined(ViewOf(bag, 5));
    platform::Outline& headSlot = Outlined(*view.ViewOf(0));
    platform::Outline& bodySlot = Outlined(*view.ViewOf(1));
    parts.Put(*bag, 0, itemstest::kApple, 3);
    // The world takes ownership of the helmet; the reference is used for the rest of the test.
    game::InventoryItemBase& helmet = parts.world.Adopt(std::make_unique<Helmet>());
    // The item carries the knife's table row, so the head slot can light up only if the outline
    // asks the item for its equipment type.
    helmet.SetItemBase(&parts.controller.GetItemConfig(itemstest::kKnife));
    ASSERT_TRUE(bag->SetItem(1, &helmet));
    Step();
    EXPECT_FALSE(bagSlot.Enabled()) << "off when it starts";

    struct Case {
        std::uint32_t from;
        const char* dragged;
        bool bag, head, body;
    };
    const Case cases[] = {
        {0, "apple: any slot of a collection, no equipment slot", true, false, false},
        {1, "helmet: the head slot, not the body slot", true, true, false},
    };
    for (const Case& c : cases) {
        // The pointer is held away from the equipment slots, so the outlines follow from the
        // dragged item and not from what lies under the pointer.
        const Vector2 from = SlotCentre(bag, c.from);
        DragAndHold(from, {900, 900});
        ASSERT_TRUE(game::inventory::InventoryUIDragUtility::IsDragging()) << c.dragged;
        EXPECT_EQ(bagSlot.Enabled(), c.bag) << c.dragged;
        EXPECT_EQ(headSlot.Enabled(), c.head) << c.dragged;
        EXPECT_EQ(bodySlot.Enabled(), c.body) << c.dragged;
        // Dropping on bag slot 10 or 11 keeps the item in the bag and leaves the other case's
        // source slot as it was.
        Release(SlotCentre(bag, 10 + c.from));
        EXPECT_FALSE(bagSlot.Enabled() || headSlot.Enabled() || bodySlot.Enabled()) << "all off at the end";
    }
    // The view's object outlives this function but `equipment` is a local, so the view must let go
    // of it before it is destroyed.
    view.Unbind();
}

// A slot's highlight that goes (its slot view closed) takes its two drag
// listeners with it: the next drag neither reaches it nor keeps it listed.
TEST_F(DragListenersTest, AnOutlineDestroyedLeavesNoDragListenerBehind) {
    using game::inventory::InventoryUIDragUtility;
    // The events are shared by the whole program and may already have listeners, so the test
    // compares with these starting counts instead of expecting zero or one.
    const std::size_t begin = InventoryUIDragUtility::OnBeginDragging().Count();
    const std::size_t end = InventoryUIDragUtility::OnEndDragging().Count();
    platform::GameObject& holder = platform::GameObject::Create("Highlighted");
    holder.AddComponent<platform::Outline>();
    holder.AddComponent<DraggingOutline>();
    // The listener gets a frame to start and subscribe before the counts are read.
    Step();
    ASSERT_EQ(InventoryUIDragUtility::OnBeginDragging().Count(), begin + 1);
    ASSERT_EQ(InventoryUIDragUtility::OnEndDragging().Count(), end + 1);
    // The following step gives the destruction time to take effect before the counts are compared.
    platform::Destroy(holder);
    Step();
    EXPECT_EQ(InventoryUIDragUtility::OnBeginDragging().Count(), begin);
    EXPECT_EQ(InventoryUIDragUtility::OnEndDragging().Count(), end);

    parts.Put(*bag, 0, itemstest::kApple, 3);
    Step();
    // A complete drag follows, because a listener left behind would be called when it begins or
    // ends.
    DragAndHold(SlotCentre(bag, 0), {900, 900});
    EXPECT_TRUE(InventoryUIDragUtility::IsDragging());
    Release(SlotCentre(bag, 10));
    EXPECT_EQ(bag->GetItemCount(itemstest::kApple), 3u);
}

TEST_F(DragListenersTest, APanelTakesAnItemDroppedOnItFromAnotherCollection) {
    platform::Image& panel = MakeImage("Stash", {1500, 800}, {300, 300});
    GameObject& object = panel.GetGameObject();
    // Inactive until the stash, the collection and both indicators are in place, since the
    // accepter looks for its partner on the same object when it is activated.
    object.SetActive(false);
    auto& stash = object.AddComponent<AppleStash>();
    auto& accepter = object.AddComponent<InventoryDragAccepter>();
    accepter.collection = chest.view;
    game::windows::UIWindow& accept = Indicator("Accept");
    game::windows::UIWindow& decline = Indicator("Decline");
    accepter.acceptIndicator = &accept;
    accepter.declineIndicator = &decline;
    object.SetActive(true);
    parts.Put(*bag, 0, itemstest::kApple, 3);
    parts.Put(*bag, 1, itemstest::kKnife, 1);
    parts.Put(*chest, 0, itemstest::kApple, 2);
    Step();
    ASSERT_EQ(accepter.Accepter(), &stash);

    struct Case {
        Vector2 from;
        const char* dragged;
        bool accepting;
        std::vector<std::uint32_t> accepted;
    };
    // The rows separate the indicator from the drop. The indicator follows CanAcceptDraggedItem
    // alone, so the chest's own apple shows as accepted; the drop depends on where the item comes
    // from, so that apple is not handed over while the declined knife is.
    const Case cases[] = {
        {SlotCentre(bag, 0), "an apple from the bag", true, {itemstest::kApple}},
        {SlotCentre(bag, 1), "a knife the stash declines, handed over all the same", false, {itemstest::kKnife}},
        {SlotCentre(chest, 0), "an apple from the panel's own collection", true, {}},
    };
    for (const Case& c : cases) {
        // The stash keeps adding to its list, so it is emptied to show this row's drop alone.
        stash.accepted.clear();
        DragAndHold(c.from, {1500, 800});
        EXPECT_EQ(accept.IsVisible(), c.accepting) << c.dragged;
        EXPECT_EQ(decline.IsVisible(), !c.accepting) << c.dragged;
        Release({1500, 800});
        EXPECT_EQ(stash.accepted, c.accepted) << c.dragged;
        EXPECT_FALSE(accept.IsVisible() || decline.IsVisible()) << "both indicators hide at the end";
    }
}

TEST_F(DragListenersTest, OverOneOfThePanelsSlotsTheSlotTakesTheDropUnlessThePanelAcceptsOverSlots) {
    // The whole screen, behind the bag; the chest's slots are its children.
    platform::Image& panel = MakeImage("ChestPanel", {960, 540}, {1920, 1080});
    GameObject& object = panel.GetGameObject();
    // The first sibling is drawn behind the others, which keeps this full-screen panel from
    // covering the bag's slots and catching the press.
    object.GetTransform().SetSiblingIndex(0);
    object.SetActive(false);
    auto& stash = object.AddComponent<AppleStash>();
    auto& accepter = object.AddComponent<InventoryDragAccepter>();
    accepter.collection = chest.view;
    object.SetActive(true);
    // Makes the chest's slots descendants of the panel, so a drop on a slot is also a drop within
    // the panel. Passing false keeps the local placement, so positions on screen may change; slot
    // centres are therefore taken afterwards.
    chest.view->GetTransform().SetParent(&object.GetTransform(), false);
    parts.Put(*bag, 0, itemstest::kApple, 3);
    Step();

    const Vector2 over = SlotCentre(chest, 3);
    DragAndHold(SlotCentre(bag, 0), over);
    Release(over);
    EXPECT_TRUE(stash.accepted.empty());
    EXPECT_EQ(chest->GetItemCount(itemstest::kApple), 3u) << "the slot took it";

    // Switched on while the panel is active: the next drop follows it without a new activation.
    accepter.acceptOverSlots = true;
    // The first stack now lies in the chest, so the second drag needs an apple of its own.
    parts.Put(*bag, 2, itemstest::kApple, 1);
    Step();
    DragAndHold(SlotCentre(bag, 2), over);
    Release(over);
    EXPECT_EQ(stash.accepted, std::vector<std::uint32_t>{itemstest::kApple});
}

TEST_F(DragListenersTest, APanelWithoutACollectionOrAnAccepterSaysSoAndStaysOut) {
    // Announced before the activation that logs it. The missing accepter further down is only a
    // warning and needs no such announcement.
    ExpectError(InventoryDragAccepter::kNoCollectionError);
    GameObject& bare = MakeRect("Bare", {0, 0}, {10, 10}).GetGameObject();
    bare.SetActive(false);
    auto& none = bare.AddComponent<InventoryDragAccepter>();
    bare.SetActive(true);
    EXPECT_TRUE(log.Contains(InventoryDragAccepter::kNoCollectionError));

    GameObject& plain = MakeRect("Plain", {0, 0}, {10, 10}).GetGameObject();
    plain.SetActive(false);
    auto& noAccepter = plain.AddComponent<InventoryDragAccepter>();
    noAccepter.collection = chest.view;
    plain.SetActive(true);
    EXPECT_TRUE(log.Contains(InventoryDragAccepter::kNoAccepterWarning));
    EXPECT_EQ(none.Accepter(), nullptr);
    EXPECT_EQ(noAccepter.Accepter(), nullptr);

    parts.Put(*bag, 0, itemstest::kApple, 3);
    Step();
    // An ordinary move within the bag shows that two panels left without an accepter do not
    // disturb the drag events.
    DragAndHold(SlotCentre(bag, 0), SlotCentre(bag, 4));
    Release(SlotCentre(bag, 4));
    EXPECT_EQ(bag->Item(4u).item()->CurrentStackSize(), 3u) << "drags go on as before";
}

}  // namespace
}  // namespace inventoryuitest
