// The scavenger at home as shipped: using him opens his window; a bag item the
// player uses appears there as a copy, and the copy's sell-count toggle offers
// from its stack up to what the player holds and a full stack, deselects at 2 and never touches
// what the player holds. The window's close button takes the copies away.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/stats/StatDecorator.h"
#include "game/items/stats/StatDefinition.h"
#include "game/locations/objects/CraftObject.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "screens/inventory/scavenger/ItemScavenger.h"
#include "screens/inventory/scavenger/ScavengerWindow.h"
#include "screens/inventory/slots/GameSlotUse.h"
#include "screens/inventory/slots/GameWindows.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "tests/game/ShippedHome.h"

namespace {

using game::inventory::ItemScavenger;
using game::inventory::ScavengerWindow;

// Checks how one offered copy behaves against the stack it was made from. A plain test feeds stat
// lists to UnitValue without a game; the other boots the home, uses the scavenger, then uses a bag
// item and works the copy's toggle, plus, minus and the window's close button in turn. Snapshots
// of the bag's stack sizes taken along the way prove that only the copy changes. The steps build
// on each other, so the last one starts from the state the earlier ones left.
constexpr std::uint32_t kCan = 92;  // an empty can, stacks to 20

TEST(ItemScavengerValue, TheFirstPriceStatIsTheUnitValue) {
    game::StatDefinition price;
    // The price stat is recognised by this ID; the other definition gets a different one and must
    // be ignored.
    price.ID = ItemScavenger::kValueStat;
    game::StatDefinition durability;
    durability.ID = 1;
    struct Case {
        const char* name;
        std::vector<game::StatDecorator> stats;
        float value;
    };
    // With two prices the first wins, giving 2.5 and neither 9 nor their sum. A stat whose
    // definition is null counts as no price and must not be followed. The decorators point at the
    // two local definitions, which therefore have to outlive the table.
    const std::vector<Case> cases = {
        {"no stats", {}, 0.0f},
        {"no price stat", {{&durability, "40"}}, 0.0f},
        {"a price stat", {{&durability, "40"}, {&price, "12"}}, 12.0f},
        {"the first of two", {{&price, "2.5"}, {&price, "9"}}, 2.5f},
        {"a stat of no definition", {{nullptr, "5"}}, 0.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ItemScavenger::UnitValue(c.stats), c.value) << c.name;
}

// Adds five cans to the shipped home's bag and finds the scavenger the player uses.
class ShippedScavenger : public gametest::ShippedHome {
protected:
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        // A fatal failure in the base setup returns only from that call, so without this check the
        // lines below would run with no home.
        if (HasFatalFailure()) return;
        bag = game::ItemCollectionBase::FindByName("Inventory");
        ASSERT_NE(bag, nullptr);
        // Five is less than a full stack, so at first the holding is the limit on an offer, not
        // the stack size.
        ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kCan, "Test", 5));
        platform::GameObject* contact = platform::GameObject::Find("Scavenger");
        ASSERT_NE(contact, nullptr);
        front = contact->GetComponent<game::CraftObject>();
        ASSERT_NE(front, nullptr);
    }
    void Step(int frames = 1) { game_->Engine().StepFrames(frames); }

    // Gives the first slot holding the id, or -1 when there is none; the caller checks for that
    // before casting to unsigned.
    std::int32_t BagSlotOf(std::uint32_t id) const {
        for (std::uint32_t i = 0; i < bag->CollectionSize(); ++i)
            if (const game::InventoryItemBase* item = bag->Item(i).item(); item && item->ID() == id)
                return static_cast<std::int32_t>(i);
        return -1;
    }
    // Lists the stack sizes in slot order and skips empty slots, so two snapshots match only if
    // the sequence of amounts is unchanged.
    static std::vector<std::uint32_t> Stacks(const game::ItemCollectionBase& collection) {
        std::vector<std::uint32_t> stacks;
        for (std::uint32_t i = 0; i < collection.CollectionSize(); ++i)
            if (const game::InventoryItemBase* item = collection.Item(i).item()) stacks.push_back(item->CurrentStackSize());
        return stacks;
    }

    game::ItemCollectionBase* bag = nullptr;
    game::CraftObject* front = nullptr;
};

TEST_F(ShippedScavenger, TheToggleOffersCountsOfACopyAndTheBagStaysAsItWas) {
    front->Interact();
    Step(3);
    platform::GameObject* windowObject = platform::GameObject::Find("ScavengerWindow");
    ASSERT_NE(windowObject, nullptr);
    auto* window = windowObject->GetComponent<ScavengerWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(game::inventory::GameWindows::Current().VisibleScavenger(), window) << "using the scavenger shows his window";

    const std::int32_t slot = BagSlotOf(kCan);
    ASSERT_GE(slot, 0);
    // Kept to compare by address: the slot must still hold this very object after the use, not an
    // equal one.
    game::InventoryItemBase* held = bag->Item(static_cast<std::uint32_t>(slot)).item();
    const std::vector<std::uint32_t> bagBefore = Stacks(*bag);
    game::inventory::GameSlotUse::TriggerUse(game::inventory::GameWindows::Current(), *bag,
                                             static_cast<std::uint32_t>(slot), nullptr);
    Step();
    ASSERT_EQ(bag->Item(static_cast<std::uint32_t>(slot)).item(), held) << "the bag keeps its item";
    EXPECT_EQ(Stacks(*bag), bagBefore);

    auto* slots = platform::GameObject::Find("ScavengerWindow/Slots")->GetComponent<game::inventory::ItemCollectionView>();
    ASSERT_NE(slots, nullptr);
    ASSERT_NE(slots->ViewOf(0), nullptr);
    game::InventoryItemBase* copy = slots->ViewOf(0)->item();
    ASSERT_NE(copy, nullptr);
    // Same id and amount but another object, which is what lets the toggle change its stack
    // without touching the bag.
    EXPECT_NE(copy, held);
    EXPECT_EQ(copy->ID(), kCan);
    EXPECT_EQ(copy->CurrentStackSize(), 5u);

    // The offer logic sits on the same object as the slot's view.
    auto* toggle = slots->ViewOf(0)->GetComponent<ItemScavenger>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->Window(), window);
    platform::Button* plus = toggle->plusButton.Get();
    platform::Button* minus = toggle->minusButton.Get();
    ASSERT_NE(plus, nullptr);
    ASSERT_NE(minus, nullptr);
    EXPECT_FALSE(plus->GetGameObject().ActiveSelf()) << "the buttons wait for the toggle";
    platform::Text* amount = slots->ViewOf(0)->amountText.Get();
    ASSERT_NE(amount, nullptr);

    slots->ViewOf(0)->GetComponent<platform::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(plus->GetGameObject().ActiveSelf());
    EXPECT_TRUE(minus->GetGameObject().ActiveSelf());
    EXPECT_EQ(amount->text, "5");
    // The whole stack is offered at first: 5 x 12 = 60.
    EXPECT_FLOAT_EQ(toggle->Value(), 60.0f) << "a shipped can is worth 12";

    // No more is offered than the player holds...
    plus->onClick.Invoke();
    EXPECT_EQ(copy->CurrentStackSize(), 5u);
    EXPECT_EQ(amount->text, "5");
    // ...nor more than a full stack: plus at the maximum keeps the maximum.
    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kCan, "Test", 20));
    // The 20 added cans changed the stacks, so the first snapshot no longer serves and a new one
    // is taken.
    const std::vector<std::uint32_t> bagFilled = Stacks(*bag);
    // From 5 to 20 is 15 single steps, so 20 presses go on past the maximum.
    for (int press = 0; press < 20; ++press) plus->onClick.Invoke();
    EXPECT_EQ(copy->CurrentStackSize(), copy->MaxStackSize());
    EXPECT_EQ(amount->text, std::to_string(copy->MaxStackSize()));
    // Down to 3, then minus at 2 deselects instead of offering 1.
    while (copy->CurrentStackSize() > 2) minus->onClick.Invoke();
    EXPECT_EQ(amount->text, "2");
    minus->onClick.Invoke();
    EXPECT_FALSE(slots->ViewOf(0)->GetComponent<platform::Toggle>()->IsOn());
    // Deselecting leaves the copy at 1 with no amount shown, and the offer's value falls to 0.
    EXPECT_EQ(copy->CurrentStackSize(), 1u);
    EXPECT_EQ(amount->text, "");
    EXPECT_FALSE(plus->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(window->OfferValue(), 0.0f);

    EXPECT_EQ(Stacks(*bag), bagFilled) << "the toggle never writes the player's stacks";
    // 5 + 20 cans: nothing done with the copy has changed the holding.
    EXPECT_EQ(game::InventoryManager::Current()->GetItemCount(kCan, false), 25u);

    // A second use of the same item shows no second copy.
    game::inventory::GameSlotUse::TriggerUse(game::inventory::GameWindows::Current(), *bag,
                                             static_cast<std::uint32_t>(slot), nullptr);
    EXPECT_EQ(Stacks(*window->HeldCollection()).size(), 1u);

    // The copy may be destroyed with the window, so it is watched through a weak reference; the
    // plain pointer must not be used after the close.
    const platform::WeakRef<game::InventoryItemBase> shown(copy);
    window->closeButton.Get()->onClick.Invoke();
    Step(3);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(shown.Get(), nullptr) << "the copies go with the window";
    EXPECT_EQ(Stacks(*bag), bagFilled);
}

}  // namespace
