// The home's motorbike as shipped: repaired through its mechanism window it
// gives way to the rideable motorbike, whose transport window takes diesel
// from the bag, pours it into the tank (an empty bottle back per canister),
// draws it out again, keeps its fuel slots between uses and departs.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemEvents.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/locations/objects/CraftObject.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "screens/inventory/mechanisms/MechanismCollection.h"
#include "screens/inventory/mechanisms/TransportWindow.h"
#include "screens/inventory/slots/GameSlotUse.h"
#include "screens/inventory/slots/GameWindows.h"
#include "tests/game/BootedGame.h"
#include "tests/game/ShippedHome.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::TransportType;
using game::inventory::TransportWindow;

constexpr std::uint32_t kDiesel = 286;  // 25 units each
constexpr std::uint32_t kBottle = 308;  // drains 25 units into a canister
constexpr std::uint32_t kScrap = 23;    // the motorbike's repair needs 5
constexpr std::uint32_t kRope = 25;     // and 2

game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }
// Counts the bag alone. Canisters moved into the fuel slots drop out of this number, so a full
// tally has to add InFuelSlots.
std::uint32_t Held(std::uint32_t id) { return Bag().GetItemCount(id, false); }
game::GameManagerTransportController& Tanks() { return game::GameManager::Instance()->Transport(); }

// Looked up again on each call, so no pointer is held across frames or across a restart of the
// game. The window must exist, as the result is dereferenced unchecked.
TransportWindow& Window() {
    return *platform::GameObject::Find("TransportWindow")->GetComponent<TransportWindow>();
}

// Three frames are run after the interaction before the caller looks at the window it opens.
void Use(gametest::BootedGame& game, const char* object) {
    platform::GameObject::Find(object)->GetComponent<game::CraftObject>()->Interact();
    game.Engine().StepFrames(3);
}

// Repairs the motorbike through its mechanism window, as a player does.
void RepairMotorbike(gametest::BootedGame& game) {
    // A failed ASSERT leaves only this function, not its caller. SetUp therefore checks afterwards
    // that the wreck has really given way to the motorbike.
    ASSERT_TRUE(Bag().AddItem(kScrap, "Test", 5));
    ASSERT_TRUE(Bag().AddItem(kRope, "Test", 2));
    Use(game, "MotorbikeMechanism");
    auto& mechanism = *platform::GameObject::Find("MechanismWindow")->GetComponent<game::inventory::MechanismCollection>();
    // The materials have to be in the mechanism before it can be finished, so fill is pressed
    // before finish.
    mechanism.fillFromInventoryButton.Get()->onClick.Invoke();
    mechanism.finishButton.Get()->onClick.Invoke();
    game.Engine().StepFrames(1);
}

// A tap on the bag's stack of the id while the transport window shows.
bool TapInBag(std::uint32_t id) {
    // Only the first slot with the id is tapped, so one call handles one stack even if the bag
    // holds several. False means that the bag has no such item or that the tap did not empty the
    // slot.
    game::ItemCollectionBase& bag = *game::ItemCollectionBase::FindByName("Inventory");
    for (std::uint32_t i = 0; i < bag.CollectionSize(); ++i)
        if (auto* item = bag.Item(i).item(); item && item->ID() == id)
            return game::inventory::GameSlotUse::TriggerUse(game::inventory::GameWindows::Current(), bag, i, [] {})
                .slotEmptied;
    return false;
}

// Adds up stack sizes, not slots: one stack of 3 canisters counts as 3.
std::uint32_t InFuelSlots(std::uint32_t id) {
    std::uint32_t units = 0;
    for (const auto& slot : Window().Fuel().Items())
        if (const auto* item = slot->item(); item && item->ID() == id) units += item->CurrentStackSize();
    return units;
}

// Which of the fill and drain buttons show, "+" after those that answer a press.
std::string Buttons() {
    std::string shown;
    const auto add = [&shown](const char* name, const platform::WeakRef<platform::Button>& button) {
        // A hidden button adds nothing to the string, so a result of "drain+" also says that fill
        // is hidden, while "fill" alone means it shows but does not answer.
        if (!button.Get()->GetGameObject().ActiveSelf()) return;
        shown += std::string(shown.empty() ? "" : " ") + name + (button.Get()->interactable ? "+" : "");
    };
    add("fill", Window().fillButton);
    add("drain", Window().drainButton);
    return shown;
}

// Requires a visible button but does not look at interactable, and invokes the event directly.
// Tests can thus press a button that should not answer and check that nothing changes.
void Click(gametest::BootedGame& game, const platform::WeakRef<platform::Button>& button) {
    ASSERT_TRUE(button.Get()->GetGameObject().ActiveInHierarchy());
    button.Get()->onClick.Invoke();
    game.Engine().StepFrames(1);
}

// fmod keeps the sign of its argument, so a negative remainder is lifted by one turn. A level of
// 170 gives -180 * 170 / 200 = -153, which becomes 207.
float Degrees360(float degrees) {
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0 ? turned + 360.0f : turned;
}

class Motorbike : public gametest::ShippedHome {
protected:
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        // A fatal failure in the base SetUp returns only from that call, so it has to be asked for
        // here before the home is used.
        if (HasFatalFailure()) return;
        ASSERT_FALSE(platform::GameObject::Find("MotorbikeTransport")) << "a wreck before its repair";
        RepairMotorbike(*game_);
        ASSERT_TRUE(platform::GameObject::Find("MotorbikeTransport"));
        // Both checks are needed: the motorbike must have appeared and the wreck must be gone, not
        // stand beside it.
        ASSERT_FALSE(platform::GameObject::Find("MotorbikeMechanism"));
    }
    void Open() {
        Use(*game_, "MotorbikeTransport");
        ASSERT_TRUE(Window().IsVisible());
    }
};

TEST_F(Motorbike, TheRepairedMotorbikeOpensItsTankAndItsWindowShieldsThePlayer) {
    Open();
    EXPECT_EQ(Window().TravelTransportName(), "Motorbike");
    EXPECT_EQ(Window().Vehicle(), TransportType::Moto);
    EXPECT_EQ(Buttons(), "fill") << "empty slots: fill shown, no press";
    auto* player = game::PlayerMainCharacterController::Instance();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->IsImmune());
    Click(*game_, Window().closeButton);
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_FALSE(player->IsImmune());
}

// Pouring: 25 units a canister, the tank at `level` of 200.
struct PourCase {
    const char* name;
    float level;
    std::uint32_t canisters;
    float after;
    std::uint32_t left;  // canisters still in the slots
};

TEST_F(Motorbike, PouringStopsAtAFullTankAndGivesABottleBackPerCanister) {
    // Only in the last case does a canister not fit whole: 190 + 25 = 215 is cut to 200, yet the
    // canister is used up and its bottle given back.
    const PourCase cases[] = {
        {"a full tank pours nothing", 200, 2, 200, 2},
        {"3 canisters at 150: 175, 200, the third stays", 150, 3, 200, 1},
        {"two at 120 both go in", 120, 2, 170, 0},
        {"the last one is cut at the capacity", 190, 1, 200, 0},
    };
    for (const PourCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Taking off more than the tank can hold brings it to 0 from any level, so the next call
        // sets the level exactly.
        Tanks().AddFuel(TransportType::Moto, -1000);
        Tanks().AddFuel(TransportType::Moto, c.level);
        ASSERT_TRUE(Bag().AddItem(kDiesel, "Test", c.canisters));
        // Bottles from earlier cases stay in the bag, so the check below compares the growth and
        // not the total.
        const std::uint32_t bottles = Held(kBottle);
        Open();
        ASSERT_TRUE(TapInBag(kDiesel)) << "a tap moves the canisters into the fuel slots";
        EXPECT_EQ(Held(kDiesel), 0u);
        EXPECT_EQ(InFuelSlots(kDiesel), c.canisters);
        EXPECT_EQ(Window().fillButton.Get()->interactable, c.level < 200);
        // Pressed even when the tank is full and the button does not answer, to show that the
        // press then pours nothing.
        Click(*game_, Window().fillButton);
        EXPECT_FLOAT_EQ(Tanks().GetFuel(TransportType::Moto), c.after);
        EXPECT_EQ(InFuelSlots(kDiesel), c.left);
        EXPECT_EQ(Held(kBottle) - bottles, c.canisters - c.left) << "one bottle per poured canister";
        EXPECT_FLOAT_EQ(Window().levelImage.Get()->FillAmount(), c.after / 200);
        // The transform reads its angles back within [0, 360).
        EXPECT_NEAR(Degrees360(Window().needle.Get()->GetTransform().LocalEulerAngles().z), Degrees360(-180.0f * c.after / 200),
                    1e-3);
        // Empty the slots for the next case.
        Click(*game_, Window().closeButton);
        Open();
        // The first case leaves 2 canisters here and the second 1; they would otherwise be added
        // to the next case's count.
        for (const auto& slot : Window().Fuel().Items())
            if (auto* item = slot->item()) Window().Fuel().RemoveItem(*item);
        Click(*game_, Window().closeButton);
    }
}

// At 60 two bottles are filled, 60 to 35 to 10, and the third stays because 10 is less than 25. At
// 20 not even one can be filled, so the drain button shows without answering and the press changes
// nothing.
TEST_F(Motorbike, DrainingFillsACanisterPerBottleOnlyWhileTheTankHolds25) {
    struct {
        float level;
        std::uint32_t bottles;
        float after;
        std::uint32_t canisters;
        const char* buttons;
    } const cases[] = {
        {60, 3, 10, 2, "drain+"},
        {20, 1, 20, 0, "drain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Tanks().AddFuel(TransportType::Moto, -1000);
        Tanks().AddFuel(TransportType::Moto, c.level);
        ASSERT_TRUE(Bag().AddItem(kBottle, "Test", c.bottles));
        // The first case leaves its 2 filled canisters in the bag, so the second has to count from
        // there.
        const std::uint32_t before = Held(kDiesel);
        Open();
        game::ItemCollectionBase& bag = *game::ItemCollectionBase::FindByName("Inventory");
        for (std::uint32_t i = 0; i < bag.CollectionSize(); ++i)
            if (auto* item = bag.Item(i).item(); item && item->ID() == kBottle) {
                // Moves one stack and stops; going on would walk a bag that the move has just
                // changed.
                ASSERT_TRUE(game::inventory::GameSlotUse::MoveTo(Window().Fuel(), bag, i, "Test"));
                break;
            }
        // The bottles were moved without going through the window, so it is told to refresh before
        // its buttons are read.
        Window().Rebuild();
        EXPECT_EQ(Buttons(), c.buttons);
        Click(*game_, Window().drainButton);
        EXPECT_FLOAT_EQ(Tanks().GetFuel(TransportType::Moto), c.after);
        EXPECT_EQ(Held(kDiesel) - before, c.canisters);
        EXPECT_EQ(InFuelSlots(kBottle), c.bottles - c.canisters);
        for (const auto& slot : Window().Fuel().Items())
            if (auto* item = slot->item()) Window().Fuel().RemoveItem(*item);
        Click(*game_, Window().closeButton);
    }
}

TEST_F(Motorbike, TheFuelSlotsKeepTheirItemsWhenThePlayerComesBack) {
    Tanks().AddFuel(TransportType::Moto, 1000);
    ASSERT_TRUE(Bag().AddItem(kDiesel, "Test", 2));
    Open();
    ASSERT_TRUE(TapInBag(kDiesel));
    Click(*game_, Window().closeButton);
    EXPECT_EQ(Held(kDiesel), 0u) << "the motorbike keeps them";
    Open();
    EXPECT_EQ(InFuelSlots(kDiesel), 2u);
}

// Records the source of each full-inventory signal in order of arrival, from construction until
// destruction, so a test can count the refusals and see who caused them.
class FullHeard : public platform::Object {
    HF_TYPE_BODY(FullHeard)
public:
    explicit FullHeard(framework::EventManager& bus) : bus_(&bus) {
        bus.Subscribe<game::InventoryFullSignal>(this, &FullHeard::OnFull);
    }
    ~FullHeard() override {
        // The bus is held weakly: if it has gone first, there is nothing left to unsubscribe from.
        if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<game::InventoryFullSignal>(this, &FullHeard::OnFull);
    }
    void OnFull(const game::InventoryFullSignal& e) { sources.push_back(e.Source); }
    std::vector<std::string> sources;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(FullHeard, "Tests.Screens.Inventory.TransportFullHeard", HF_BASES(platform::Object))

TEST_F(Motorbike, WithAFullBagTheDieselIsStillPouredAndTheBottleRefusedAloud) {
    constexpr std::uint32_t kStone = 22;
    Tanks().AddFuel(TransportType::Moto, -1000);
    ASSERT_TRUE(Bag().AddItem(kDiesel, "Test", 2));
    Open();
    ASSERT_TRUE(TapInBag(kDiesel));
    // Adds stacks of 50 until one is refused. The diesel was moved to the fuel slots before this,
    // so the place it freed in the bag is filled too and no bottle can use it.
    while (Bag().AddItem(kStone, "Test", 50)) {
    }
    const std::uint32_t bottles = Held(kBottle);
    // Created only after the filling loop, so the refused stone that ended the loop cannot show up
    // among the recorded sources.
    FullHeard heard(*game::GameManager::Instance()->Bus());
    Click(*game_, Window().fillButton);
    EXPECT_FLOAT_EQ(Tanks().GetFuel(TransportType::Moto), 50);
    EXPECT_EQ(InFuelSlots(kDiesel), 0u);
    EXPECT_EQ(Held(kBottle), bottles) << "no room for the bottles";
    EXPECT_EQ(heard.sources, (std::vector<std::string>{"Transport", "Transport"})) << "one refusal per poured canister";
}

// Seeded taps, drags, fills, drains and visits: every canister is in the bag,
// in the fuel slots or in the tank (25 units each), and every bottle given back
// is one canister's worth of the tank, so diesel + level / 25 and bottles -
// level / 25 stay what was given; the level stays within the tank.
TEST_F(Motorbike, SeededFillsAndDrainsKeepEveryCanisterAndBottle) {
    Tanks().AddFuel(TransportType::Moto, -1000);
    game::ItemCollectionBase& bag = *game::ItemCollectionBase::FindByName("Inventory");
    const auto total = [](std::uint32_t id) { return Held(id) + InFuelSlots(id); };
    std::uint32_t diesel = 0;
    // Stays 0, as the test hands out no bottles itself; each one found must come from a poured
    // canister.
    std::uint32_t bottles = 0;
    bool poured = false;
    bool drained = false;
    // The second seed goes on with the tank, bag and slots the first one left, and the tallies
    // carry over with them.
    for (const std::uint32_t seed : {7u, 42u}) {
        SCOPED_TRACE(seed);
        std::uint32_t state = seed;
        // A linear congruential generator with fixed seeds, so a failing step can be repeated. The
        // unsigned arithmetic wraps by definition, and the upper bits are used because the low
        // ones repeat after short periods.
        const auto next = [&state](std::uint32_t n) {
            state = state * 1103515245u + 12345u;
            return (state >> 16) % n;
        };
        Open();
        for (int step = 0; step < 30; ++step) {
            const float before = Tanks().GetFuel(TransportType::Moto);
            switch (next(6)) {
            case 0: {
                const std::uint32_t n = 1 + next(3);
                ASSERT_TRUE(Bag().AddItem(kDiesel, "Test", n));
                diesel += n;
                break;
            }
            case 1: TapInBag(kDiesel); break;
            case 2:  // the fill button hides while bottles wait in a slot
                // Click asserts a visible button, so a hidden one makes this step do nothing
                // instead of failing the test.
                if (Window().fillButton.Get()->GetGameObject().ActiveSelf()) Click(*game_, Window().fillButton);
                break;
            case 3:  // a drag of the bag's bottles onto a free fuel slot
                for (std::uint32_t i = 0; i < bag.CollectionSize(); ++i)
                    if (auto* item = bag.Item(i).item(); item && item->ID() == kBottle) {
                        // The result is ignored on purpose: if the move is refused the bottles
                        // stay where they are, and the totals must hold either way.
                        game::inventory::GameSlotUse::MoveTo(Window().Fuel(), bag, i, "Test");
                        Window().Rebuild();
                        break;
                    }
                break;
            case 4:
                if (Window().drainButton.Get()->GetGameObject().ActiveSelf()) Click(*game_, Window().drainButton);
                break;
            case 5:
                // Coming back must neither lose nor double what lies in the fuel slots, which the
                // totals below would show.
                Click(*game_, Window().closeButton);
                Open();
                break;
            }
            const float level = Tanks().GetFuel(TransportType::Moto);
            poured = poured || level > before;
            drained = drained || level < before;
            ASSERT_GE(level, 0.0f);
            ASSERT_LE(level, 200.0f);
            // The level starts at 0 and moves by 25, so it stands for whole canisters. Adding 0.5
            // rounds to the nearest one: 74.99 still counts as 3, where plain truncation would
            // give 2.
            const auto inTank = static_cast<std::uint32_t>(level / 25.0f + 0.5f);
            // With 3 canisters given and 1 poured, 2 are left and 1 is in the tank, making 3, and
            // there is 1 bottle for the 1 in the tank. Draining turns both back.
            ASSERT_EQ(total(kDiesel) + inTank, diesel) << "step " << step;
            ASSERT_EQ(total(kBottle), bottles + inTank) << "step " << step;
        }
        Click(*game_, Window().closeButton);
    }
    EXPECT_TRUE(poured && drained) << "the seeds pour and drain";
}

TEST_F(Motorbike, DepartingSelectsTheMotorbikeAndLeavesForTheMap) {
    // Cleared first, so that the selection found afterwards can only come from the departure.
    Tanks().SetTravelTransport(TransportType::None);
    Open();
    ASSERT_TRUE(Window().departButton.Get()->interactable);
    // Invoked without Click, so no frame runs in between and the checks below see what the handler
    // itself has done.
    Window().departButton.Get()->onClick.Invoke();
    EXPECT_EQ(Tanks().TravelTransport(), TransportType::Moto);
    EXPECT_EQ(Tanks().TravelTransportName(), "Motorbike");
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_TRUE(game_->log.Contains("[Transport] Motorbike departs"));
}

// The repair and the fuel slots are kept: the next start shows the motorbike,
// not the wreck, with the canisters the player left in it (the game quit with
// the window open).
TEST(MotorbikeRestart, TheRepairedMotorbikeAndItsFuelSlotsAreThereAfterARestart) {
    // Declared outside the inner block, so the folder outlives the first game and the second one
    // starts from the same saved data.
    platform::testing::TemporaryFolder data;
    {
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(gametest::ReachHome(game));
        RepairMotorbike(game);
        ASSERT_TRUE(Bag().AddItem(kDiesel, "Test", 2));
        Use(game, "MotorbikeTransport");
        // The block ends with the window still open, so the canisters must be saved without the
        // window ever being closed.
        ASSERT_TRUE(TapInBag(kDiesel));
    }
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(gametest::ReachHome(game));
    EXPECT_FALSE(platform::GameObject::Find("MotorbikeMechanism"));
    ASSERT_TRUE(platform::GameObject::Find("MotorbikeTransport"));
    Use(game, "MotorbikeTransport");
    EXPECT_EQ(InFuelSlots(kDiesel), 2u) << "the canisters left in the fuel slots are kept with the bike";
    // Together with the count above this shows that the canisters were restored once, not also put
    // back into the bag.
    EXPECT_EQ(Held(kDiesel), 0u);
}

}  // namespace
