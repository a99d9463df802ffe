// The home's radio mast as shipped: its repair window opened by using the
// mast, the slots' progress texts, the four buttons, stacks dropped from the
// bag, the items a mechanism keeps between visits, and the finish that raises
// the radio's level.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/crafting/GameEventRecords.h"
#include "game/crafting/description/ItemDescriptionController.h"
#include "game/items/IItemBase.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/locations/objects/CraftObject.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/mechanisms/MechanismCollection.h"
#include "screens/inventory/slots/GameWindows.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/SlotDropRouter.h"
#include "tests/game/BootedGame.h"
#include "tests/game/ShippedHome.h"
#include "tests/game/loot/storage/HomeChests.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::inventory::MechanismCollection;

constexpr std::uint32_t kWood = 21;   // the mast needs 10
constexpr std::uint32_t kNails = 26;  // and 5
constexpr std::uint32_t kStone = 22;  // not needed
constexpr std::uint32_t kScrap = 23;  // the motorbike needs 5
constexpr std::uint32_t kRope = 25;   // and 2

// An item that neither mechanism's first stage asks for; a test lays it in a slot by hand.
constexpr std::uint32_t kBeans = 5;

// Counts the item uses the game hears while it lives.
class UseCounter : public platform::Object {
    HF_TYPE_BODY(UseCounter)
public:
    // Keeps a reference to the caller's count, so that variable must outlive the counter.
    // Declaring it first in the same scope is enough.
    UseCounter(framework::EventManager& bus, int& uses) : bus_(&bus), uses_(uses) {
        bus.Subscribe<game::ItemUsedEvent>(this, &UseCounter::OnUsed);
    }
    ~UseCounter() {
        // The bus may be gone before the counter; the weak reference is then null and there is
        // nothing left to undo.
        if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<game::ItemUsedEvent>(this, &UseCounter::OnUsed);
    }
    void OnUsed(const game::ItemUsedEvent&) { ++uses_; }

private:
    platform::WeakRef<framework::EventManager> bus_;
    int& uses_;
};
// Completes the HF_TYPE_BODY in the class with the type's name and its base.
HF_TYPE(UseCounter, "Tests.Screens.Inventory.UseCounter", HF_BASES(platform::Object))

class RadioMast : public gametest::ShippedHome {
protected:
    void Step(int frames = 1) { game_->Engine().StepFrames(frames); }
    static game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }
    static MechanismCollection& Window() {
        // Looked up afresh on each call. The tests also ask IsVisible() after a close, so the
        // window's object has to stay findable while it is hidden.
        return *platform::GameObject::Find("MechanismWindow")->GetComponent<MechanismCollection>();
    }
    void Open(const char* mechanism = "RadioMast") {
        platform::GameObject::Find(mechanism)->GetComponent<game::CraftObject>()->Interact();
        // Gives the window three frames to open and fill its slots before anything is read from
        // it.
        Step(3);
        ASSERT_TRUE(Window().IsVisible());
    }
    void Click(const platform::WeakRef<platform::Button>& button) {
        // Requires the button to be on screen but does not look at interactable; Buttons() is what
        // reports that.
        ASSERT_TRUE(button.Get()->GetGameObject().ActiveInHierarchy());
        button.Get()->onClick.Invoke();
        // One frame, so that what the press set off is done before the test reads the window
        // again.
        Step();
    }
    // The label of slot i: what the player could bring over what it needs.
    static platform::Text* Label(std::uint32_t slot) { return Window().SlotView(slot)->amountText.Get(); }
    // The labels of the shown slots.
    static std::vector<std::string> SlotTexts() {
        std::vector<std::string> texts;
        // Ends at the first index without a view. A slot without a requirement hides its label and
        // is left out, so the mast gives two texts although the window has more slots.
        for (std::uint32_t slot = 0; Window().SlotView(slot); ++slot)
            if (Label(slot)->GetGameObject().ActiveSelf()) texts.push_back(Label(slot)->text);
        return texts;
    }
    // Which buttons show, "+" after those that answer a press.
    static std::string Buttons() {
        std::string shown;
        const auto add = [&shown](const char* name, const platform::WeakRef<platform::Button>& button) {
            if (!button.Get()->GetGameObject().ActiveSelf()) return;
            // With the bag fill shown and enabled and nothing else visible the result is "bag+";
            // with it disabled, "bag". Names are parted by one space.
            shown += std::string(shown.empty() ? "" : " ") + name + (button.Get()->interactable ? "+" : "");
        };
        // The order of these calls is the order of the names in the string the tests compare with.
        add("finish", Window().finishButton);
        add("bag", Window().fillFromInventoryButton);
        add("storage", Window().fillFromStorageButton);
        add("shop", Window().shopButton);
        return shown;
    }
    // The bag's slot holding the id, or -1.
    static std::int32_t BagSlot(std::uint32_t id) {
        game::ItemCollectionBase* bag = game::ItemCollectionBase::FindByName("Inventory");
        // The first match wins, so with several stacks of one id a drop takes the one in the
        // lowest slot.
        for (std::uint32_t i = 0; i < bag->CollectionSize(); ++i)
            if (auto* item = bag->Item(i).item(); item && item->ID() == id) return static_cast<std::int32_t>(i);
        return -1;
    }
    // A drag of the bag's stack of the id onto a slot of the mechanism, as the
    // bag's slot views carry it out: highlights on the drag's start, the drop
    // routed by the open windows, highlights off.
    static bool DropOnSlot(std::uint32_t slot, std::uint32_t id) {
        namespace router = game::inventory::SlotDropRouter;
        auto& windows = game::inventory::GameWindows::Current();
        game::ItemCollectionBase& bag = *game::ItemCollectionBase::FindByName("Inventory");
        game::ItemCollectionBase& slots = *Window().HeldCollection();
        const std::int32_t from = BagSlot(id);
        // Without such a stack or without an open window there is nothing to drag, which counts as
        // no change. The window is also used unchecked below.
        if (from < 0 || !windows.VisibleMechanism()) return false;
        const auto fromSlot = static_cast<std::uint32_t>(from);
        windows.VisibleMechanism()->HighlightRequiredSlots(*bag.Item(fromSlot).item());
        // Routing only chooses the action from the open window and the two slots; the units move
        // in ApplyWindowAction below.
        const game::inventory::DropAction action = router::Route(
            router::RoutingWindow(windows), router::SideOf(bag, fromSlot, false), router::SideOf(slots, slot, false));
        bool runBase = false;
        const bool changed = router::ApplyWindowAction(action, windows, bag, fromSlot, slots, slot, runBase);
        // Runs for a refused drop as well, so no highlight outlives the drag.
        windows.VisibleMechanism()->ClearHighlights();
        // An action that sets runBase asks for further handling that this helper does not carry
        // out, so it is not reported as a change.
        return changed && !runBase;
    }
    // The bag alone: units in a mechanism's slots or in the chests are not in this number, which
    // is how the tests tell moved items from counted ones.
    static std::uint32_t Held(std::uint32_t id) { return Bag().GetItemCount(id, false); }
};

// The label reads 4/10 before the fill (4 in the bag, 0 in the slot) and after it (0 and 4), so it
// cannot show that anything moved; the bag's count and the disabled button do.
TEST_F(RadioMast, UsingTheMastShowsWhatItNeedsAndTheBagFillMovesWhatTheBagHas) {
    loottest::EmptyHomeChests();  // the bag alone holds what the mast needs
    ASSERT_TRUE(Bag().AddItem(kWood, "Test", 4));
    Open();
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"4/10", "0/5"})) << "the bag's 4 count before they are placed";
    EXPECT_EQ(Buttons(), "bag+") << "no shop lot: the bag fill shows";
    Click(Window().fillFromInventoryButton);
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"4/10", "0/5"}));
    EXPECT_EQ(Held(kWood), 0u);
    EXPECT_EQ(Buttons(), "bag") << "nothing more in the bag: shown, but no press";
}

// The id of the item the description panel was last asked to show, 0 for none.
std::uint32_t Described() {
    // Both a missing controller and a panel that has shown nothing yet end in 0.
    const game::ItemDescriptionController* descriptions = game::ItemDescriptionController::Controller();
    const game::IItemBase* shown = descriptions ? descriptions->CurrentDefinition() : nullptr;
    return shown ? shown->ID() : 0u;
}

TEST_F(RadioMast, TheHeaderAndRewardNameWhatTheRepairYieldsAndPressesDescribeTheItems) {
    // What the repair yields has an item id of its own, apart from the ids the slots ask for.
    constexpr std::uint32_t kRadioMast = 920;
    constexpr std::uint32_t kMotorbike = 921;
    ASSERT_TRUE(game::ItemDescriptionController::Controller()) << "the home places the description panels";
    // Wood alone: after the fill the first slot is complete and the second still empty, so one
    // window shows both looks.
    ASSERT_TRUE(Bag().AddItem(kWood, "Test", 10));
    Open();
    EXPECT_EQ(Window().RewardId(), kRadioMast);
    EXPECT_EQ(Window().headerName.Get()->text, "Radio mast");
    EXPECT_EQ(Window().headerDescription.Get()->text, "Whole again, the mast carries the radio further.");
    EXPECT_TRUE(Window().rewardIcon.Get()->GetGameObject().ActiveSelf());

    Click(Window().rewardButton);
    EXPECT_EQ(Described(), kRadioMast);
    // A default event is enough for these clicks and is used again for each of them.
    platform::PointerEventData press;
    const auto slotView = [](std::uint32_t slot) { return Window().SlotView(slot); };
    ASSERT_TRUE(slotView(1));
    slotView(1)->OnPointerClick(press);
    EXPECT_EQ(Described(), kNails) << "an empty slot describes the item it asks for";
    // The start chest's nails do not change this: the fade goes by what lies in the slot, not by
    // what the player could bring.
    EXPECT_EQ(slotView(1)->icon.Get()->color.a, 0.6f) << "missing: faded";
    EXPECT_EQ(Label(1)->color, Window().missingTextColor);

    Click(Window().fillFromInventoryButton);
    EXPECT_EQ(Label(0)->color, Window().collectedTextColor);
    EXPECT_EQ(slotView(0)->icon.Get()->color.a, 1.f) << "collected: full opacity";
    // With the wood placed, the click describes it from the filled slot, whereas the click on the
    // nails' slot had only the requirement to go by.
    slotView(0)->OnPointerClick(press);
    EXPECT_EQ(Described(), kWood);

    Click(Window().closeButton);
    Open("MotorbikeMechanism");
    EXPECT_EQ(Window().RewardId(), kMotorbike) << "the header follows the opener";
    EXPECT_EQ(Window().headerName.Get()->text, "Motorbike");
    // The same slot view as before, now filled for another mechanism: a requirement left over from
    // the mast would describe wood here.
    slotView(0)->OnPointerClick(press);
    EXPECT_EQ(Described(), kScrap) << "the slot asks for the motorbike's own first item";
}

// The slot holds 3 of 10 when the 20 arrive, so the drop moves 10 - 3 = 7 and leaves 13 in the
// bag.
TEST_F(RadioMast, ADroppedStackMovesOnlyWhatTheSlotStillNeeds) {
    ASSERT_TRUE(Bag().AddItem(kWood, "Test", 3));
    Open();
    Click(Window().fillFromInventoryButton);
    ASSERT_EQ(SlotTexts().front(), "3/10");
    ASSERT_TRUE(Bag().AddItem(kWood, "Test", 20));
    ASSERT_TRUE(Bag().AddItem(kStone, "Test", 5));

    // The refused drops come first, while the wood's slot still has room, so a refusal cannot be
    // put down to a full slot.
    EXPECT_FALSE(DropOnSlot(0, kStone)) << "another id changes nothing";
    EXPECT_FALSE(DropOnSlot(1, kWood)) << "the nails' slot takes no wood";
    EXPECT_EQ(Held(kStone), 5u);
    EXPECT_TRUE(DropOnSlot(0, kWood));
    EXPECT_EQ(Held(kWood), 13u) << "7 of the 20 move";
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"Collected", "20/5"}))
        << "the start chest's nails count at home";
    // Reads the stack itself, since the label's text no longer gives a number once the slot is
    // complete.
    EXPECT_EQ(Window().HeldCollection()->Item(0u).item()->CurrentStackSize(), 10u);
    // The drag switched highlights on; none may stay behind on the slot it ended on.
    EXPECT_FALSE(Window().IsHighlighted(0));
}

// What lies in the mast is only held there: a use from its slot (the slot
// view's use, as a tap does) uses nothing. Canned beans laid in a slot stay
// uneaten and whole, and the wood stays where it lies.
TEST_F(RadioMast, AnItemInTheMastIsNotUsedFromItsSlot) {
    ASSERT_TRUE(Bag().AddItem(kWood, "Test", 4));
    Open();
    Click(Window().fillFromInventoryButton);
    game::ItemCollectionBase& slots = *Window().HeldCollection();
    // Made by the item controller and never in the bag, so this stack exists nowhere but in the
    // slot.
    game::InventoryItemBase& beans = game::ItemController::Controller()->CreateItem(kBeans);
    // Two units, so that eating one would show as a smaller stack and not just as an empty slot.
    beans.CurrentStackSize(2);
    // Goes straight into the nails' slot; a fill or a drop would keep to the slot's requirement.
    ASSERT_TRUE(slots.SetItem(1, &beans, true));
    Step();

    int uses = 0;
    // Declared after uses, so it unsubscribes before the variable it counts into is gone.
    UseCounter counter(*game::ItemWorld::Current()->EventBus(), uses);
    for (std::uint32_t slot : {0u, 1u}) {
        game::inventory::ItemCollectionSlotUI* view = Window().SlotView(slot);
        ASSERT_NE(view, nullptr);
        // Called on both the wood, which fits its slot, and the beans, which do not, so the rule
        // is tested whatever the slot asks for.
        view->TriggerUse();
        Step();
    }
    EXPECT_EQ(uses, 0) << "nothing was used";
    // Compares addresses: the very same item must still lie there, not an equal one put in its
    // place.
    EXPECT_EQ(slots.Item(1u).item(), &beans);
    EXPECT_EQ(beans.CurrentStackSize(), 2u);
    ASSERT_NE(slots.Item(0u).item(), nullptr);
    EXPECT_EQ(slots.Item(0u).item()->CurrentStackSize(), 4u);
    EXPECT_EQ(Held(kWood), 0u);
}

// Closing takes the items off the window, and opening brings them back from the mast. The nails
// were never placed; their 20 come from the start chest.
TEST_F(RadioMast, PlacedItemsStayWithTheMastAfterTheWindowCloses) {
    ASSERT_TRUE(Bag().AddItem(kWood, "Test", 4));
    Open();
    Click(Window().fillFromInventoryButton);
    Click(Window().closeButton);
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_EQ(Held(kWood), 0u) << "the mast keeps them, the bag does not get them back";
    Open();
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"4/10", "20/5"}));
}

TEST_F(RadioMast, FinishingTheRepairUsesTheItemsAndRaisesTheRadio) {
    auto& radio = game::GameManager::Instance()->Radio();
    const std::int32_t before = radio.RadioLvl();
    // The first stage must still be open, or the requirements and the level expected below would
    // be those of a later one.
    ASSERT_LT(before, 1);
    // Two more than the 10 needed: the fill takes what the slot asks for and the rest stays in the
    // bag, which the count of 2 confirms after the finish.
    ASSERT_TRUE(Bag().AddItem(kWood, "Test", 12));
    ASSERT_TRUE(Bag().AddItem(kNails, "Test", 5));
    Open();
    Click(Window().fillFromInventoryButton);
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"Collected", "Collected"}));
    // With both slots complete the finish button takes the place of the bag fill.
    EXPECT_EQ(Buttons(), "finish+");
    Click(Window().finishButton);
    EXPECT_EQ(radio.RadioLvl(), 1);
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_EQ(Held(kWood), 2u);
    EXPECT_EQ(Held(kNails), 0u);
    // The finish has closed the window, so it is opened again to see the next stage.
    Open();
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"0/10", "20/10"}))
        << "the used items are gone and the mast asks for its second stage (10 scrap, 10 nails; the chest has 20)";
}

// What the mechanisms tell the game while it lives.
class MechanismHeard : public platform::Object {
    HF_TYPE_BODY(MechanismHeard)
public:
    // Listens from construction on, so it has to be made before the first fill whose events a test
    // wants to see.
    explicit MechanismHeard(framework::EventManager& bus) : bus_(&bus) {
        bus.Subscribe<game::MechanismItemEvent>(this, &MechanismHeard::OnItem);
        bus.Subscribe<game::MessageEvent>(this, &MechanismHeard::OnMessage);
    }
    ~MechanismHeard() {
        if (framework::EventManager* bus = bus_.Get()) {
            bus->Unsubscribe<game::MechanismItemEvent>(this, &MechanismHeard::OnItem);
            bus->Unsubscribe<game::MessageEvent>(this, &MechanismHeard::OnMessage);
        }
    }
    // Copies the text, so the lists can be compared long after the event is over.
    void OnItem(const game::MechanismItemEvent& e) { items.push_back(e.ResultName); }
    void OnMessage(const game::MessageEvent& e) { messages.push_back(e.Message); }
    std::vector<std::string> items;
    std::vector<std::string> messages;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(MechanismHeard, "Tests.Screens.Inventory.MechanismHeard", HF_BASES(platform::Object))

TEST_F(RadioMast, TheMastRisesThroughItsThreeStagesAndTheHeroSpeaksAfterTheLast) {
    constexpr std::uint32_t kRadioPart = 52;  // the last stage needs one
    auto& radio = game::GameManager::Instance()->Radio();
    ASSERT_LT(radio.RadioLvl(), 1);
    MechanismHeard heard(*game::GameManager::Instance()->Bus());
    ASSERT_TRUE(Bag().AddItem(kWood, "Test", 4));
    // Enough for two stages: 5 nails for the first and 10 for the second. The 30 scrap likewise
    // split into 10 for the second stage and 20 for the last.
    ASSERT_TRUE(Bag().AddItem(kNails, "Test", 15));
    ASSERT_TRUE(Bag().AddItem(kScrap, "Test", 30));
    ASSERT_TRUE(Bag().AddItem(kRadioPart, "Test", 1));

    Open();
    Click(Window().fillFromInventoryButton);
    EXPECT_EQ(heard.items.size(), 2u) << "the wood and the nails entered empty slots";
    // The 4 wood were placed alone so that this second fill raises an existing stack to 10 rather
    // than starting a new one.
    ASSERT_TRUE(Bag().AddItem(kWood, "Test", 6));
    Click(Window().fillFromInventoryButton);
    EXPECT_EQ(heard.items.size(), 2u) << "topping up the wood's stack is no new item";
    Click(Window().finishButton);
    EXPECT_EQ(radio.RadioLvl(), 1);

    Open();
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"30/10", "30/10"}))
        << "the bag's scrap, the nails of the bag and the start chest";
    // Moves 10 scrap and 10 nails, which leaves the bag the 20 scrap that the last stage needs.
    Click(Window().fillFromInventoryButton);
    Click(Window().finishButton);
    EXPECT_EQ(radio.RadioLvl(), 2);
    EXPECT_TRUE(heard.messages.empty()) << "only the last stage speaks";

    Open();
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"20/20", "1/1"}));
    Click(Window().fillFromInventoryButton);
    Click(Window().finishButton);
    EXPECT_EQ(radio.RadioLvl(), 3);
    // Two items in each of three stages make six entries; the wood's top-up added none.
    EXPECT_EQ(heard.items.size(), 6u);
    EXPECT_EQ(heard.messages, (std::vector<std::string>{"The mast is whole again. I hope someone out there hears me."}));

    // There is no fourth stage to move on to. The window still opens, with the last requirements
    // and nothing left to meet them.
    Open();
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"0/20", "0/1"})) << "a whole mast keeps its last stage";
}

TEST_F(RadioMast, TheRepairedMotorbikeTakesTheWrecksPlace) {
    ASSERT_TRUE(Bag().AddItem(kScrap, "Test", 5));
    ASSERT_TRUE(Bag().AddItem(kRope, "Test", 2));
    // Makes sure that the transport found at the end came from the repair and was not in the home
    // before.
    ASSERT_FALSE(platform::GameObject::Find("MotorbikeTransport"));
    Open("MotorbikeMechanism");
    Click(Window().fillFromInventoryButton);
    Click(Window().finishButton);
    // Checked after the single frame that Click() steps; by then the wreck has gone and can no
    // longer be found by name.
    EXPECT_FALSE(platform::GameObject::Find("MotorbikeMechanism"));
    ASSERT_TRUE(platform::GameObject::Find("MotorbikeTransport"));
    EXPECT_TRUE(game_->log.Contains("[Mechanism] Motorbike repaired"));
}

TEST_F(RadioMast, EachMechanismKeepsItsOwnItemsAndTheMotorbikeBecomesTheTravelTransport) {
    auto& transport = game::GameManager::Instance()->Transport();
    // Cleared first, so that Moto at the end can only come from the repair.
    transport.SetTravelTransport(game::TransportType::None);
    ASSERT_TRUE(Bag().AddItem(kWood, "Test", 4));
    ASSERT_TRUE(Bag().AddItem(kScrap, "Test", 5));
    ASSERT_TRUE(Bag().AddItem(kRope, "Test", 2));
    Open();
    Click(Window().fillFromInventoryButton);
    // Closing puts the 4 wood into the mast's keeping before the same window serves the motorbike.
    Click(Window().closeButton);

    Open("MotorbikeMechanism");
    // The one window shows both mechanisms in turn, so items carried over from the mast would turn
    // up in these slots.
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"5/5", "2/2"})) << "the mast's wood stays with the mast";
    Click(Window().fillFromInventoryButton);
    EXPECT_EQ(Buttons(), "finish+");
    Click(Window().finishButton);
    EXPECT_EQ(transport.TravelTransport(), game::TransportType::Moto);
    EXPECT_EQ(Held(kScrap), 0u);

    // Back at the mast, its 4 wood have come through the other mechanism's fill and finish
    // untouched.
    Open();
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"4/10", "20/5"})) << "only the motorbike's items were used";
}

// Placed items are saved with the game, also when it ends with the window
// still open (the window holds them then).
TEST(RadioMastRestart, PlacedItemsAreThereAfterARestart) {
    for (const bool closeFirst : {true, false}) {
        SCOPED_TRACE(closeFirst ? "closed before the quit" : "quit with the window open");
        // Declared before either game, so the folder outlives both and the second one finds what
        // the first one saved. Each round gets a new one, which keeps the two ways of quitting
        // apart.
        platform::testing::TemporaryFolder data;
        const auto open = [](gametest::BootedGame& game) -> MechanismCollection& {
            platform::GameObject::Find("RadioMast")->GetComponent<game::CraftObject>()->Interact();
            game.Engine().StepFrames(3);
            return *platform::GameObject::Find("MechanismWindow")->GetComponent<MechanismCollection>();
        };
        {
            // Lives in a block of its own: leaving the block ends this game before the second one
            // starts on the same folder.
            gametest::BootedGame game(data.Path());
            ASSERT_TRUE(gametest::ReachHome(game));
            ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kWood, "Test", 4));
            MechanismCollection& window = open(game);
            window.fillFromInventoryButton.Get()->onClick.Invoke();
            game.Engine().Step();
            // In the second round the window stays open, so the 4 wood are still in it when the
            // game ends.
            if (closeFirst) {
                window.closeButton.Get()->onClick.Invoke();
                game.Engine().Step();
            }
            // Read before the block ends, while this game's log still exists.
            gametest::ExpectNoErrors(game.log);
        }
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(gametest::ReachHome(game));
        EXPECT_EQ(game::InventoryManager::Current()->GetItemCount(kWood, false), 0u) << "the wood was not given back";
        MechanismCollection& window = open(game);
        ASSERT_TRUE(window.IsVisible());
        // The bag has just been found empty of wood, so these 4 are the ones that were placed
        // before the restart.
        EXPECT_EQ(window.SlotView(0)->amountText.Get()->text, "4/10");
        gametest::ExpectNoErrors(game.log);
    }
}

}  // namespace
