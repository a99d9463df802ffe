// A vehicle's tank through its fuel slots: pouring, drawing, the returned
// bottles and canisters, and what the buttons and gauges show.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/actors/mechanisms/InventoryFuelReceiver.h"
#include "game/actors/mechanisms/TransportFuel.h"
#include "tests/game/actors/mechanisms/MechanismFixture.h"

namespace mechanismtest {
namespace {

using game::TransportType;

// Runs pours and draws through a two-slot collection and checks the tank level, the item counts
// and the view after each. One tank controller holds the level, the fuel object under test works
// on it for the Moto type, and the receiver takes the returned items and reports the ones it
// cannot place. Cases run in loops on the same fixture, so each one resets the slots and level it
// depends on, and the bag where returned items matter.
class TransportFuelTest : public MechanismFixture {
protected:
    TransportFuelTest() : fuelSlots(MakeCollection(2, "TransportFuel")) {}

    // Sets an absolute level by adding the difference, which may be negative: going from 200 to
    // 120 adds -80. Cases can therefore follow one another in any order.
    void SetLevel(float level) { tanks.AddFuel(TransportType::Moto, level - tanks.GetFuel(TransportType::Moto)); }
    float Level() const { return tanks.GetFuel(TransportType::Moto); }

    game::GameManagerTransportController tanks{nullptr, nullptr};
    game::TransportFuel fuel{tanks, TransportType::Moto};
    std::unique_ptr<game::ItemCollectionBase> fuelSlots;
    // Fuel per poured unit: a diesel gives 25, a unit of beans 50.
    std::vector<game::ItemFuelCount> fuelRows{{static_cast<std::int32_t>(kDiesel), 25.0f}, {kBeans, 50.0f}};
    // A draw takes 25 for each bottle, the same measure a diesel pours, so one pour and one draw
    // cancel out.
    std::vector<game::ItemFuelCount> drainRows{{static_cast<std::int32_t>(kBottle), 25.0f}};
    std::vector<std::uint32_t> refused;
    // The callback records the id of each item that found no room; tests read the size of the list
    // as the number of refusals.
    game::InventoryFuelReceiver receiver{manager, [this](std::uint32_t id) { refused.push_back(id); }};
};

TEST_F(TransportFuelTest, FillPoursWhileTheTankHasRoom) {
    struct Case {
        const char* name;
        float level;
        std::uint32_t units;
        std::uint32_t poured;
        float levelAfter;
    };
    // Beans stand for a 50-unit fuel.
    const Case cases[] = {
        {"full tank", 200, 3, 0, 200},
        {"3 units at 120 of 200: 170, then 200 clamped, the third stays", 120, 3, 2, 200},
        {"empty tank", 0, 3, 3, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fuelSlots->Clear(false);
        SetLevel(c.level);
        Put(*fuelSlots, 0, kBeans, c.units);
        // The view is read before the pour, since Fill changes the level the button depends on.
        EXPECT_EQ(fuel.View(*fuelSlots, fuelRows, drainRows).fillInteractable, c.level < 200);
        // Fill returns the units used up, not the fuel gained: from 120 two units count as 2
        // although the second adds only 30.
        EXPECT_EQ(fuel.Fill(*fuelSlots, fuelRows, receiver), c.poured);
        EXPECT_FLOAT_EQ(Level(), c.levelAfter);
        EXPECT_EQ(Count(*fuelSlots, kBeans), c.units - c.poured);
    }
}

TEST_F(TransportFuelTest, PouredDieselGivesBackItsBottleWhenTheBagHasRoom) {
    for (bool bagFull : {false, true}) {
        SCOPED_TRACE(bagFull ? "bag full" : "bag with room");
        bag.Clear(false);
        fuelSlots->Clear(false);
        // The list lives as long as the fixture, so the refusals of one round would otherwise
        // count in the next.
        refused.clear();
        if (bagFull) FillBag(0);
        SetLevel(0);
        Put(*fuelSlots, 1, kDiesel, 4);
        EXPECT_EQ(fuel.Fill(*fuelSlots, fuelRows, receiver), 4u);
        EXPECT_FLOAT_EQ(Level(), 100);
        EXPECT_EQ(Count(bag, kBottle), bagFull ? 0u : 4u);
        // A full bag does not stop the pour: all 4 units go in, 4 x 25 = 100, and each bottle is
        // refused separately.
        EXPECT_EQ(refused.size(), bagFull ? 4u : 0u);
    }
}

TEST_F(TransportFuelTest, DrainFillsABottleOnlyFromAFullMeasure) {
    struct Case {
        const char* name;
        float level;
        std::uint32_t bottles;
        bool bagFull;
        std::uint32_t drawn;
    };
    const Case cases[] = {
        {"a 25-unit measure at 40", 40, 3, false, 1},
        {"at 20, under one measure", 20, 3, false, 0},
        {"bag full", 100, 2, true, 0},
        {"at 200", 200, 3, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bag.Clear(false);
        fuelSlots->Clear(false);
        if (c.bagFull) FillBag(0);
        SetLevel(c.level);
        Put(*fuelSlots, 0, kBottle, c.bottles);
        // The button looks at the level alone. With the bag full at 100 it can be pressed, yet the
        // draw below moves nothing.
        EXPECT_EQ(fuel.View(*fuelSlots, fuelRows, drainRows).drainInteractable, c.level >= 25);
        EXPECT_EQ(fuel.Drain(*fuelSlots, drainRows, receiver), c.drawn);
        // A draw takes whole measures: at 40 one bottle leaves 15, too little for a second, while
        // three bottles at 200 leave 125.
        EXPECT_FLOAT_EQ(Level(), c.level - 25.0f * c.drawn);
        EXPECT_EQ(Count(bag, kDiesel), c.drawn);
        EXPECT_EQ(Count(*fuelSlots, kBottle), c.bottles - c.drawn);
    }
}

TEST_F(TransportFuelTest, ViewShowsTheButtonsAndGaugesOfTheSlots) {
    SetLevel(50);
    game::FuelView empty = fuel.View(*fuelSlots, fuelRows, drainRows);
    EXPECT_TRUE(empty.fillShown);
    EXPECT_FALSE(empty.fillInteractable);
    EXPECT_FALSE(empty.drainShown);
    EXPECT_FLOAT_EQ(empty.needleZ, -45.0f);
    // 50 of a capacity of 200.
    EXPECT_FLOAT_EQ(empty.level, 0.25f);

    Put(*fuelSlots, 0, kDiesel, 2);
    game::FuelView diesel = fuel.View(*fuelSlots, fuelRows, drainRows);
    // The second, empty slot is the last one looked at.
    EXPECT_FLOAT_EQ(diesel.preview, 0.5f);
    Put(*fuelSlots, 1, kBottle, 1);
    game::FuelView bottle = fuel.View(*fuelSlots, fuelRows, drainRows);
    EXPECT_TRUE(bottle.drainShown);
    // Diesel still lies in the first slot, but the bottle in the second switches the view from
    // filling to drawing.
    EXPECT_FALSE(bottle.fillShown);
    EXPECT_TRUE(bottle.drainInteractable);
    // 50 in the tank plus two diesels of 25 is 100 of 200; the bottle does not lower it.
    EXPECT_FLOAT_EQ(bottle.preview, 0.5f);
}

// Seeded pours and draws: the tank holds what was poured minus what was drawn,
// within its capacity, and every diesel and bottle unit is accounted for.
TEST_F(TransportFuelTest, FuelAndCanistersAreConserved) {
    SetLevel(0);
    std::mt19937 random(308);
    float poured = 0;
    float drawn = 0;
    for (int step = 0; step < 200; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Both counts are taken afresh each step because the bag is emptied at the end of the last
        // one.
        const std::uint32_t dieselBefore = Count(bag, kDiesel) + Count(*fuelSlots, kDiesel);
        const std::uint32_t bottlesBefore = Count(bag, kBottle) + Count(*fuelSlots, kBottle);
        if (random() % 2) {
            // Refilled only when empty, so units left over from a full tank stay for a later pour.
            if (!fuelSlots->Item(0).item()) Put(*fuelSlots, 0, kDiesel, 1 + random() % 5);
            // Counted again after Put, which may just have added up to 5 units.
            const std::uint32_t before = Count(bag, kDiesel) + Count(*fuelSlots, kDiesel);
            const std::uint32_t n = fuel.Fill(*fuelSlots, fuelRows, receiver);
            // Exact only because levels here are multiples of 25 and 200 is eight of them: a pour
            // either fits whole or does not happen, so none is clamped.
            poured += 25.0f * n;
            EXPECT_EQ(Count(*fuelSlots, kDiesel), before - n - Count(bag, kDiesel));
            EXPECT_EQ(Count(bag, kBottle) + Count(*fuelSlots, kBottle), bottlesBefore + n);
        } else {
            if (!fuelSlots->Item(1).item()) Put(*fuelSlots, 1, kBottle, 1 + random() % 5);
            const std::uint32_t bottles = Count(bag, kBottle) + Count(*fuelSlots, kBottle);
            const std::uint32_t n = fuel.Drain(*fuelSlots, drainRows, receiver);
            drawn += 25.0f * n;
            EXPECT_EQ(Count(bag, kBottle) + Count(*fuelSlots, kBottle), bottles - n);
            // The count from before Put still holds here, since this branch puts in bottles and no
            // diesel.
            EXPECT_EQ(Count(bag, kDiesel) + Count(*fuelSlots, kDiesel), dieselBefore + n);
        }
        EXPECT_FLOAT_EQ(Level(), poured - drawn);
        EXPECT_LE(Level(), 200.0f);
        EXPECT_GE(Level(), 0.0f);
        // Keep the bag from filling up over the run.
        bag.Clear(false);
    }
}

}  // namespace
}  // namespace mechanismtest
