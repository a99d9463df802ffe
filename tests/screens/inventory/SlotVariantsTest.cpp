// The special slot views on a headless inventory screen: the loot window's
// slot that equips into an empty place or bags the item, the reference slot
// counting what the player owns, the key-labelled slot and the display-only
// required-item slot that no interaction changes.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/items/InventoryManager.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/slots/DisplayOnlySlot.h"
#include "screens/inventory/slots/InventorySlotView.h"
#include "screens/inventory/slots/KeyLabelSlot.h"
#include "screens/inventory/slots/LootBoxSlot.h"
#include "screens/inventory/slots/ReferenceSumSlot.h"
#include "tests/screens/inventory/InventoryUiFixture.h"

namespace inventoryuitest {
namespace {

using game::inventory::InventorySlotView;
using game::inventory::KeyLabelSlot;
using game::inventory::LootBoxSlot;
using game::inventory::ReferenceSumSlot;

// Worn as a weapon, whatever its catalogue row says.
class Rifle : public game::EquippableInventoryItem {
public:
    // Answers with the item's own type instead of the catalogue's, so an item given the knife's
    // row can still go into a weapon slot. The pointer is good as long as the item lives.
    const game::EquipmentType* EquipmentType() const override { return &type; }
    game::EquipmentType type{"Weapon", {}};
};

// Binds an inventory manager to the fixture's bag and supplies slot views in two ways: Template
// builds one by hand, Shipped copies one from the resources. Shown then makes a collection and
// displays it with copies of such a view, so the tests tap real slots and read back both the items
// and what is drawn.
class SlotVariantsTest : public InventoryUiFixture {
protected:
    SlotVariantsTest() {
        parts.controller.Initialize();  // the bag's adds resolve ids through it
        // Undone by Unbind in the destructor, so the manager does not stay bound after the test.
        items.Bind();
        // Registers the bag as a place for loot, which is where the tapped loot slots put their
        // items.
        items.AddLootCollection(*bag);
        // The reference slot test compares the icon's material with these two names.
        settings.normalIconMaterial = "UI/IconNormal";
        settings.unavailableIconMaterial = "UI/IconGrey";
    }
    ~SlotVariantsTest() override { items.Unbind(); }

    // A slot template of type T like the fixture's, inactive.
    template <class T>
    T& Template(const std::string& name) {
        platform::Image& background = MakeImage(name, {0, 0}, {kSlotSize, kSlotSize});
        GameObject& slot = background.GetGameObject();
        auto& view = slot.AddComponent<T>();
        // The texts and the icon are children of the slot, so a copy of the template brings its
        // own.
        view.amountText = &MakeLabel("Amount", &slot.GetTransform());
        view.itemNameText = &MakeLabel("Name", &slot.GetTransform());
        view.icon = &MakeImage("Icon", {0, 0}, {80, 80}, &slot.GetTransform());
        // The template serves only to be copied and must not show as a slot itself.
        slot.SetActive(false);
        return view;
    }

    // The shipped slot template of that name, copied inactive.
    template <class T>
    T& Shipped(const std::string& name) {
        auto* prefab = platform::Resources::Load<platform::Prefab>("Inventory/Slots/" + name);
        // This function returns a value, so it can't use the fatal ASSERT forms of googletest; a
        // missing prefab is recorded here and gives a null object below.
        EXPECT_NE(prefab, nullptr) << name;
        GameObject* made = prefab ? platform::Instantiate(*prefab, &canvasObject->GetTransform()) : nullptr;
        EXPECT_NE(made, nullptr) << name;
        // Hidden like the hand-made template, since it is there to be copied.
        made->SetActive(false);
        T* view = made->GetComponent<T>();
        EXPECT_NE(view, nullptr) << name;
        return *view;
    }

    // A collection of `slots` shown with views copied from the template.
    template <class T>
    std::unique_ptr<game::ItemCollectionBase> Shown(const std::string& name, std::uint32_t slots, T& slotView,
                                                    std::vector<T*>& views) {
        // The caller owns the returned collection and has to keep it for as long as the slots are
        // used.
        auto collection = itemstest::ItemCatalogueParts::MakeCollection(slots, name);
        platform::RectTransform& container = MakeRect(name + "Slots", {0, 0}, {0, 0});
        auto& view = container.GetGameObject().AddComponent<game::inventory::ItemCollectionView>();
        // Template and container are set before Bind, because the slot views are read right after
        // it.
        view.slotTemplate = &slotView;
        view.container = &container;
        view.Bind(*collection);
        // A copy that is not of type T comes out as null in the list.
        for (std::uint32_t i = 0; i < slots; ++i) views.push_back(dynamic_cast<T*>(view.ViewOf(i)));
        return collection;
    }

    // Puts 20 wood into each empty slot and leaves the others alone, so a stack already there may
    // still have room.
    void FillBag() {
        for (std::uint32_t i = 0; i < bag->CollectionSize(); ++i)
            if (!bag->Item(i).item()) parts.Put(*bag, i, itemstest::kWood, 20);
    }

    game::InventoryManager items;
};

TEST_F(SlotVariantsTest, ALootSlotTapBagsTheItemOrLeavesItWhenTheBagIsFull) {
    std::vector<LootBoxSlot*> slots;
    auto box = Shown("Box", 2, Shipped<LootBoxSlot>("LootBoxSlot"), slots);
    std::vector<std::string> removed;
    // Writes each removal down as text; the connection is held in a local so it lasts through both
    // taps.
    auto connection = box->OnRemovedItem.Connect([&](game::InventoryItemBase*, std::uint32_t id, std::uint32_t slot,
                                                        std::uint32_t n) {
        removed.push_back(std::to_string(id) + " slot " + std::to_string(slot) + " x" + std::to_string(n));
    });
    parts.Put(*box, 0, itemstest::kApple, 5);
    parts.Put(*box, 1, itemstest::kApple, 4);

    slots[0]->TriggerUse();
    EXPECT_EQ(box->Item(0u).item(), nullptr);
    EXPECT_EQ(bag->GetItemCount(itemstest::kApple), 5u);
    // One entry for the whole stack: id 1, slot 0, five units.
    EXPECT_EQ(removed, (std::vector<std::string>{"1 slot 0 x5"})) << "reported once";
    EXPECT_EQ(slots[0]->amountText.Get()->GetText(), "") << "repainted empty";

    FillBag();
    // The first tap put five apples here, so the next four would fit on top. Only with this stack
    // full is the bag really full for apples.
    bag->Item(0u).item()->CurrentStackSize(20);  // the apples' stack is full too
    slots[1]->TriggerUse();
    ASSERT_NE(box->Item(1u).item(), nullptr) << "a full bag leaves the item in the box";
    EXPECT_EQ(box->Item(1u).item()->CurrentStackSize(), 4u);
    // Still the one entry from the first tap: a refused item is not reported as removed.
    EXPECT_EQ(removed.size(), 1u);
}

// Two rifles are tapped in turn with a single hand to fill, so the same tap is seen equipping
// first and bagging second.
TEST_F(SlotVariantsTest, ALootSlotTapEquipsAWeaponIntoAnEmptyHand) {
    game::CharacterUI equipment;
    equipment.collectionName = "Equipment";
    game::EquippableSlot hand;
    hand.SlotName = "Weapon";
    hand.kind = game::EquipmentSlotKind::Weapon;
    hand.equipmentTypes = {"Weapon"};
    equipment.slotDefinitions = {hand};
    // The slot definitions are in place before Awake, and the equipment is registered with the
    // manager only after it.
    equipment.Awake();
    items.AddEquipmentCollection(equipment);

    std::vector<LootBoxSlot*> slots;
    auto box = Shown("Box", 2, Shipped<LootBoxSlot>("LootBoxSlot"), slots);
    auto rifle = [&](std::uint32_t slot) -> game::InventoryItemBase& {
        // The world takes ownership of the rifle, so the returned reference stays good while box,
        // hand and bag pass it around.
        game::InventoryItemBase& item = parts.world.Adopt(std::make_unique<Rifle>());
        item.SetItemBase(&parts.controller.GetItemConfig(itemstest::kKnife));
        EXPECT_TRUE(box->SetItem(slot, &item));
        return item;
    };
    game::InventoryItemBase& first = rifle(0);
    game::InventoryItemBase& second = rifle(1);

    slots[0]->TriggerUse();
    EXPECT_EQ(equipment.Item(0u).item(), &first) << "the empty hand takes it";
    EXPECT_EQ(box->Item(0u).item(), nullptr);
    slots[1]->TriggerUse();
    EXPECT_EQ(equipment.Item(0u).item(), &first) << "the hand is taken: no swap";
    // The occupied hand does not block the tap: the item falls back to the bag and still leaves
    // the box.
    EXPECT_EQ(second.ItemCollection, bag.collection.get()) << "the second goes into the bag";
    EXPECT_EQ(box->Item(1u).item(), nullptr);
}

// Random refills and taps, with the rule that a tap only moves items: for each id, bag and box
// together hold exactly what was put in.
TEST_F(SlotVariantsTest, LootSlotTapsKeepEveryIdsTotal) {
    std::vector<LootBoxSlot*> slots;
    auto box = Shown("Box", 6, Shipped<LootBoxSlot>("LootBoxSlot"), slots);
    // A fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(90);
    const std::uint32_t ids[] = {itemstest::kApple, itemstest::kWood, itemstest::kKnife};
    std::map<std::uint32_t, std::uint32_t> total;
    for (int round = 0; round < 20; ++round) {
        for (std::uint32_t i = 0; i < 6; ++i) {
            // Occupied slots keep their item; overwriting one would lose units already counted in
            // the total.
            if (box->Item(i).item()) continue;
            const std::uint32_t id = ids[random() % 3];
            // A knife goes in singly; other ids get 1 + 0..19, so 1 to 20 units.
            const std::uint32_t n = id == itemstest::kKnife ? 1 : 1 + random() % 20;
            parts.Put(*box, i, id, n);
            total[id] += n;
        }
        // The tapped item may find no room once the bag fills up. It then has to stay in the box,
        // and the totals must hold all the same.
        slots[random() % 6]->TriggerUse();
        for (const auto& [id, n] : total) {
            EXPECT_EQ(bag->GetItemCount(id) + box->GetItemCount(id), n) << "round " << round << " id " << id;
        }
        // Units merged onto a stack must not push it past its maximum, which the totals alone
        // would not show.
        for (std::uint32_t i = 0; i < bag->CollectionSize(); ++i)
            if (const game::InventoryItemBase* held = bag->Item(i).item()) {
                EXPECT_LE(held->CurrentStackSize(), held->MaxStackSize());
            }
    }
}

TEST_F(SlotVariantsTest, AReferenceSlotCountsWhatTheBagHoldsAndGreysOutAtNone) {
    std::vector<ReferenceSumSlot*> slots;
    auto shortcuts = Shown("Shortcuts", 1, Shipped<ReferenceSumSlot>("ReferenceSumSlot"), slots);
    // Set before the item goes in: this collection only refers to an item and does not hold it.
    shortcuts->useReferences = true;
    // The wood in the shortcut is one unit, yet the slot must show 0 or 7, so its text can't come
    // from its own stack.
    game::InventoryItemBase& kind = parts.Make(itemstest::kWood, 1);  // held by no collection
    ASSERT_TRUE(shortcuts->SetItem(0, &kind));
    ReferenceSumSlot& slot = *slots[0];

    struct Case {
        const char* name;
        std::uint32_t inBag;
        const char* text;
        const char* material;
    } cases[] = {{"none", 0, "0", "UI/IconGrey"}, {"seven", 7, "7", "UI/IconNormal"}};
    // The empty case comes first, because the seven units put in by the second stay in the bag.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inBag) parts.Put(*bag, 3, itemstest::kWood, c.inBag);
        // The wood went into the bag and not into this collection, so the slot is repainted before
        // it is read.
        slot.Repaint();
        EXPECT_EQ(slot.amountText.Get()->GetText(), c.text);
        EXPECT_EQ(slot.IconMaterial(), c.material);
    }
    EXPECT_FALSE(slot.useCustomUpdate);
}

TEST_F(SlotVariantsTest, AKeyLabelShowsItsKeyAndAnEmptyTextWithoutALabel) {
    std::vector<KeyLabelSlot*> slots;
    KeyLabelSlot& labelled = Shipped<KeyLabelSlot>("KeyLabelSlot");
    EXPECT_EQ(labelled.keyText(), "1") << "the shipped template shows the first key";
    // Both slots are copies of one template; different keys on them show that each has its own
    // label.
    auto skillbar = Shown("Skills", 2, labelled, slots);
    slots[0]->keyText("1");
    slots[1]->keyText("2");
    EXPECT_EQ(slots[0]->keyText(), "1");
    EXPECT_EQ(slots[1]->keyText(), "2");
    // The key is read back through the label, so without one the answer is an empty text and not
    // "2".
    slots[1]->keyLabel = nullptr;
    EXPECT_EQ(slots[1]->keyText(), "");
}

// Draws a count, a colour and a hidden marker by the setters, then tries each interaction and
// repaint on the slot to see that none draws over them or moves the item.
TEST_F(SlotVariantsTest, ARequiredItemSlotKeepsWhatItsSettersDrew) {
    std::vector<InventorySlotView*> slots;
    InventorySlotView& shape = Template<InventorySlotView>("RequiredSlot");
    GameObject& marker = MakeRect("Marker", {0, 0}, {10, 10}, &shape.GetGameObject().GetTransform()).GetGameObject();
    // Set on the template before Shown copies it, so that the copy comes with a marker of its own.
    shape.marker = &marker;
    auto required = Shown("Required", 1, shape, slots);
    InventorySlotView& slot = *slots[0];
    game::InventoryItemBase& apples = parts.Put(*required, 0, itemstest::kApple, 5);
    const platform::Color red{1, 0, 0, 1};
    slot.SetCountText("3/5", red);
    // The icon is given no sprite, only the colour, which is what the check below looks at.
    slot.SetIcon(nullptr, red);
    slot.SetMarkerActive(false);

    // Use, drop, unstack into the bag, context menu, two kinds of repaint and a drag are all sent
    // to the one slot before anything is checked.
    slot.TriggerUse();
    slot.TriggerDrop(false);
    slot.TriggerUnstack(bag.collection.get(), 0);
    slot.TriggerContextMenu();
    slot.Repaint();
    required->RepaintWindow();
    Drag(slot.GetGameObject().GetComponent<platform::RectTransform>()->anchoredPosition, Vector2(60, 60));

    // The item's real amount is 5; a repaint from the item would have replaced "3/5" by it.
    EXPECT_EQ(slot.amountText.Get()->GetText(), "3/5");
    EXPECT_EQ(slot.amountText.Get()->color, red);
    EXPECT_EQ(slot.icon.Get()->color, red);
    ASSERT_NE(slot.marker.Get(), nullptr);
    EXPECT_FALSE(slot.marker.Get()->ActiveSelf());
    EXPECT_NE(slot.marker.Get(), &marker) << "the copy's own marker";
    EXPECT_EQ(required->Item(0u).item(), &apples);
    EXPECT_EQ(slot.GetStackSize(), 5u);
    // The unstack named the bag as its target, so no apple may have arrived there.
    EXPECT_EQ(bag->GetItemCount(itemstest::kApple), 0u);
}

TEST_F(SlotVariantsTest, TheShippedDisplayAndRequiredItemTemplatesShowWithoutActing) {
    game::inventory::DisplayOnlySlot& display = Shipped<game::inventory::DisplayOnlySlot>("DisplayOnlySlot");
    InventorySlotView& required = Shipped<InventorySlotView>("InventorySlotView");
    // Both are asserted because the marker is followed on the next lines, and a template lacking
    // either part is incomplete.
    ASSERT_NE(required.marker.Get(), nullptr);
    ASSERT_NE(required.highlight.Get(), nullptr);
    EXPECT_FALSE(required.marker.Get()->ActiveSelf()) << "markers start hidden";
    std::vector<game::inventory::DisplayOnlySlot*> shown;
    auto shelf = Shown("Shelf", 1, display, shown);
    game::InventoryItemBase& wood = parts.Put(*shelf, 0, itemstest::kWood, 3);
    // The name's colour is set by painting, so the slot is repainted before it is read.
    shown[0]->Repaint();
    EXPECT_EQ(shown[0]->itemNameText.Get()->color, (platform::Color{1, 1, 1, 1})) << "a shown name is white";
    // A tap must leave the same object in the shelf with all three units.
    shown[0]->TriggerUse();
    EXPECT_EQ(shelf->Item(0u).item(), &wood);
    EXPECT_EQ(wood.CurrentStackSize(), 3u);
}

}  // namespace
}  // namespace inventoryuitest
