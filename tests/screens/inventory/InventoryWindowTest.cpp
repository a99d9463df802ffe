// The bag window: the stat facade and its guards, the consequences of stat
// changes (thirst, radiation), the timed buffs on the game core's records, the
// gold mirror, and the action bar on the selected slot.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/NamedEventRegistry.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/TimedBuff.h"
#include "game/items/InventoryManager.h"
#include "game/items/kinds/ItemKindServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/game/GameWorld.h"
#include "tests/game/items/ItemsFixture.h"
#include "screens/inventory/windows/InventoryWindow.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"

namespace inventoryuitest {
namespace {

// Runs the bag window against a small hand-made world and reads what a stat change sets off. Most
// tests write a stat raw; the window carries the change to the saved records of the game manager,
// to a buff, or to the damage intake, where a recorder keeps each hit as "source amount" in order
// of arrival. Time is a plain counter that the tests move by hand, so buff dates come out as exact
// numbers. World, stats, manager and game manager must stand before the window is created, and the
// window must go before the manager is unbound.
struct DamageRecorder : game::IDamageIntake {
    std::vector<std::string> taken;
    void TakeDamage(const game::DamageInfo& damage) override {
        // The expected strings such as "Water 1" rest on the damage being an integer here:
        // to_string of a float would give "1.000000".
        taken.push_back(damage.source + " " + std::to_string(damage.damage));
    }
};

// Members are destroyed in reverse order after the destructor body has run, so the stats, the bag
// and the manager still exist while the window is being taken down.
class InventoryWindowTest : public gametest::CoreWorld {
protected:
    InventoryWindowTest() {
        parts.world.Bind();
        parts.world.eventBus = &Bus();
        // A stat is found by its name, so these spellings must match the ones the window asks for.
        // The tests pair buff 0 with DamageColdWeapons, 1 with ResistanceDamage, 3 with
        // HealthRegenerator and 4 with SpeedAccelerator. "Level" is left out on purpose: the test
        // of the missing stat needs it absent.
        const char* names[] = {"HP", "Food", "Water", "Radiation", "Durability", "DamageColdWeapons",
                               "ResistanceDamage", "InvisibleGenom", "HealthRegenerator", "SpeedAccelerator"};
        std::int32_t id = 1;
        for (const char* name : names) {
            game::StatDefinition definition;
            definition.ID = id++;
            definition.StatName = name;
            definition.Category = "Vitals";
            definition.MaxValue = 100;
            parts.database.statDefinitions.push_back(definition);
        }
        game::CurrencyDefinition gold;
        gold.ID = 1;
        gold.Name = "Gold";
        parts.database.currencies = {gold};
        parts.world.itemDatabase = &parts.database;
        for (const game::StatDefinition& definition : parts.database.statDefinitions) {
            auto stat = std::make_shared<game::Stat>(definition);
            // All ten stats share the range up to 100, which is also the health the window tests
            // find before they change anything.
            stat->SetMaxValueRaw(100, false, false);
            player.stats.Add("Vitals", stat);
        }
        parts.world.currentPlayer = &player;
        parts.world.damageIntake = &damage;
        parts.model.InjectBalance(std::vector<game::ItemConfig>{itemstest::Row(itemstest::kApple, "apple", 10)});
        bag = itemstest::ItemCatalogueParts::MakeCollection(4, "Inventory");
        manager.Bind();
        manager.inventoryWindow = &itemSide;
        manager.AddLootCollection(*bag);
        // The lambda reads the member at each call, so assigning `now` moves the time for code
        // that already holds the clock.
        itemSide.clock = [this] { return now; };
        // GameManager::Instance() is used by the tests and by Buff() without a null check, so the
        // manager has to be running before either.
        StartGameManager();
        // Every shipped scene carries the named-event registry the window signals through.
        platform::GameObject::Create("Events").AddComponent<game::NamedEventRegistry>();
        platform::GameObject& object = platform::GameObject::Create("Bag window");
        window = &object.AddComponent<game::inventory::InventoryWindow>();
        // One frame lets the new window start up and take over the saved values before a test body
        // runs.
        Step();
    }
    // The frame after Destroy gives the window time to go while the manager is still bound;
    // unbinding first would leave it to shut down without one.
    ~InventoryWindowTest() override {
        platform::Destroy(window->GetGameObject());
        Step();
        manager.Unbind();
    }

    // Walks the categories and returns the first stat with that name. An unknown name throws, so a
    // misspelt name fails the test there instead of handing back a null to write through.
    game::Stat& StatNamed(const std::string& name) {
        for (const auto& category : player.stats)
            for (const auto& stat : category.second)
                if (stat->definition().StatName == name) return *stat;
        throw std::runtime_error("no stat " + name);
    }
    // The index is the same one that the window's `time` and `running` arrays and the item side's
    // `pendingDuration` use.
    game::TimedBuff& Buff(std::size_t i) { return game::GameManager::Instance()->Stats().Buffs()[i]; }

    itemstest::ItemCatalogueParts parts;
    itemstest::CharacterStats player;
    DamageRecorder damage;
    game::InventoryManager manager;
    game::InventoryWindowBuffs itemSide;
    std::unique_ptr<game::ItemCollectionBase> bag;
    game::inventory::InventoryWindow* window = nullptr;
    // Counted in seconds. The start is not 0 because an idle buff has an end date of 0, and the
    // two must stay distinguishable.
    std::int32_t now = 1000;
};

// Checks both directions: health goes from the saved record to the stat, food from the stat to the
// saved record. Lowering health through the record must not count as a hit, hence the empty damage
// list at the end.
TEST_F(InventoryWindowTest, TheSavedVitalsReachTheStatsAndComeBackAsSavedValues) {
    game::GameManagerStatsController& saved = game::GameManager::Instance()->Stats();
    saved.SetHp(40, true);
    EXPECT_FLOAT_EQ(StatNamed("HP").currentValue(), 40);
    StatNamed("Food").SetCurrentValueRaw(55, true);
    EXPECT_FLOAT_EQ(saved.Food(), 55);
    EXPECT_TRUE(damage.taken.empty());
}

TEST_F(InventoryWindowTest, ThirstHurtsOnTheSecondCallBelowZeroOnly) {
    // Three calls must leave a single hit; hurting on each call would leave three. The value
    // written is -1, yet the saved water reads 0, so the record is held at zero from below.
    for (int call = 0; call < 3; ++call) StatNamed("Water").SetCurrentValueRaw(-1, true);
    EXPECT_EQ(damage.taken, std::vector<std::string>{"Water 1"});
    EXPECT_FLOAT_EQ(game::GameManager::Instance()->Stats().Water(), 0);
    // The hit is 1 although the stat went to -2: hunger does not grow with the depth below zero.
    StatNamed("Food").SetCurrentValueRaw(-2, true);
    EXPECT_EQ(damage.taken.back(), "Hunger 1") << "hunger hurts on every call";
}

TEST_F(InventoryWindowTest, RisingRadiationHurtsByTheTruncatedRise) {
    game::Stat& radiation = StatNamed("Radiation");
    struct Case {
        float value;
        const char* hurt;  // empty: no damage
    };
    // Sets the level that the first case is measured from. The climb to 10.2 may itself be a hit,
    // so the list is cleared afterwards.
    radiation.SetCurrentValueRaw(10.2f, true);
    damage.taken.clear();
    // A rise below one whole point is a hit of 0; a fall is none.
    for (const Case c : {Case{12.9f, "Radiation 2"}, Case{11.0f, ""}, Case{11.5f, "Radiation 0"}, Case{-3.0f, ""}}) {
        // The cases form a chain, each measured from the value before it, so their order matters:
        // 10.2 to 12.9 is a rise of 2.7 and hurts by 2, 12.9 to 11.0 falls, 11.0 to 11.5 rises by
        // 0.5 and hurts by 0, and 11.5 to -3 falls.
        SCOPED_TRACE(c.value);
        damage.taken.clear();
        radiation.SetCurrentValueRaw(c.value, true);
        if (*c.hurt)
            EXPECT_EQ(damage.taken, std::vector<std::string>{c.hurt});
        else
            EXPECT_TRUE(damage.taken.empty());
        // The last case writes -3 and expects 0 in the saved record.
        EXPECT_FLOAT_EQ(game::GameManager::Instance()->Stats().Radiation(), std::max(c.value, 0.0f));
    }
}

TEST_F(InventoryWindowTest, ABuffStartsFromIdleOnlyAndRunsForItsDuration) {
    window->Buffs().clock = [this] { return now; };
    // The duration in seconds must be set before the stat changes, because the end date is worked
    // out at the start: 1000 + 300 = 1300.
    window->Buffs().time[0] = 300;
    StatNamed("DamageColdWeapons").SetCurrentValueRaw(5, true);
    EXPECT_FLOAT_EQ(Buff(0).Value(), 5);
    EXPECT_EQ(Buff(0).StartDate(), 1000);
    EXPECT_EQ(Buff(0).EndDate(), 1300);
    now = 1100;
    // A restart at 1100 would show as value 9 and end date 1400; both must stay as the first start
    // left them.
    StatNamed("DamageColdWeapons").SetCurrentValueRaw(9, true);
    EXPECT_FLOAT_EQ(Buff(0).Value(), 5) << "a running buff is not restarted";
    EXPECT_EQ(Buff(0).EndDate(), 1300);
    // Gives the buff an icon so that the fall back to -1 at the end can be seen.
    Buff(0).ApplyIcon(77);
    // The timer counts the seconds passed to Tick, not the clock, which stays at 1100 here. 300 -
    // 299.5 leaves half a second, so the buff still runs; the next full second takes it past zero
    // and ends it.
    window->Buffs().Tick(299.5f);
    EXPECT_TRUE(window->Buffs().running[0]);
    window->Buffs().Tick(1.0f);
    EXPECT_FALSE(window->Buffs().running[0]);
    EXPECT_FLOAT_EQ(Buff(0).Value(), 0);
    EXPECT_EQ(Buff(0).EndDate(), 0);
    EXPECT_EQ(Buff(0).Icon(), -1);
    EXPECT_FLOAT_EQ(StatNamed("DamageColdWeapons").currentValue(), 0) << "the stat goes back to 0";
}

TEST_F(InventoryWindowTest, RefreshKeepsABuffWithOneSecondLeftAndEndsOneWithNone) {
    window->Buffs().clock = [this] { return now; };
    struct Case {
        std::int32_t secondsLeft;
        bool runs;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{-30, false}, Case{600, true}}) {
        SCOPED_TRACE(c.secondsLeft);
        // Writes the record directly, as if it came from a saved game: value, dates and icon are
        // there, but the stat has not been touched. Refresh has to decide from the end date alone.
        Buff(1).Apply(4);
        Buff(1).SetStartDate(now - 10);
        Buff(1).SetEndDate(now + c.secondsLeft);
        Buff(1).ApplyIcon(12);
        // With the clock at 1000, an end date of 1001 still runs, while 1000 itself is already
        // over. A running buff also puts its 4 back on the stat, and an ended one clears value,
        // icon and stat.
        window->Refresh();
        EXPECT_EQ(window->Buffs().running[1], c.runs);
        EXPECT_FLOAT_EQ(Buff(1).Value(), c.runs ? 4.0f : 0.0f);
        EXPECT_EQ(Buff(1).Icon(), c.runs ? 12 : -1);
        EXPECT_FLOAT_EQ(StatNamed("ResistanceDamage").currentValue(), c.runs ? 4.0f : 0.0f);
        // Returns the buff to idle so the next case does not start from one that is already
        // running.
        if (c.runs) window->EndBuff(1);
    }
}

// An item with a duration of its own moves the end date; the timer follows it.
TEST_F(InventoryWindowTest, TheTimerFollowsADurationAnItemBrings) {
    window->Buffs().clock = [this] { return now; };
    window->Buffs().time[4] = 180;
    itemSide.pendingDuration[4] = 60;
    // The stat change starts the buff with the window's own 180 seconds, so the end date is first
    // 1180. StartBuff then takes up the pending 60 and moves it to 1060, which is why the stat has
    // to be set first.
    StatNamed("SpeedAccelerator").SetCurrentValueRaw(3, true);
    itemSide.StartBuff(4, 3);
    EXPECT_EQ(Buff(4).EndDate(), now + 60);
    EXPECT_FLOAT_EQ(window->Buffs().time[4], 60);
    // Buff 3 has no pending duration, so StartBuff leaves the end date at 1000 + 90 = 1090.
    window->Buffs().time[3] = 90;
    StatNamed("HealthRegenerator").SetCurrentValueRaw(2, true);
    itemSide.StartBuff(3, 2);
    EXPECT_EQ(Buff(3).EndDate(), now + 90) << "without a duration of its own the window's holds";
}

// Gold can lie in several loot collections, so the target is the sum over both. With 250 in the
// bag and 125 in the pouch, 375 must come down to 42; with both empty, 42 must be added. Which
// collection holds it afterwards is left open.
TEST_F(InventoryWindowTest, SetGoldLeavesExactlyThatMuchGold) {
    auto second = itemstest::ItemCatalogueParts::MakeCollection(2, "Pouch");
    manager.AddLootCollection(*second);
    for (const float before : {0.0f, 7.0f, 250.0f}) {
        bag->SetCurrency(window->goldCurrency, before);
        second->SetCurrency(window->goldCurrency, before / 2);
        window->SetGold(42);
        EXPECT_FLOAT_EQ(bag->GetCurrencyCount(window->goldCurrency, false) +
                            second->GetCurrencyCount(window->goldCurrency, false),
                        42.0f)
            << "before " << before;
    }
    // The pouch is a local and dies at the end of the test, so the manager has to let go of it
    // first.
    manager.RemoveLootCollection(*second);
}

// Without a player or a stat the setters log once each and change nothing.
TEST_F(InventoryWindowTest, SettersWithoutPlayerOrStatLogOnceAndReturn) {
    parts.world.currentPlayer = nullptr;
    // Three rounds through two setters give six calls but only two messages: the once-only rule
    // holds per setter, not for the missing player as a whole.
    for (int i = 0; i < 3; ++i) {
        window->SetHp(50, true);
        window->SetRadiation(5, true);
    }
    // The player must be back before SetLevel, or the call would stop at the missing player and
    // not reach the stat lookup.
    parts.world.currentPlayer = &player;
    window->SetLevel(3, true);  // no "Level" stat in this fixture
    window->SetLevel(4, true);
    EXPECT_FLOAT_EQ(StatNamed("HP").currentValue(), 100) << "as the saved health set it at start";
    // Counts log entries that contain the text. The setter's name is part of the text, so the
    // messages of different setters are told apart.
    auto count = [this](const std::string& part) {
        int n = 0;
        for (const auto& entry : log.Entries())
            if (entry.message.find(part) != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(count("Player not found (SetHp)"), 1);
    EXPECT_EQ(count("Player not found (SetRadiation)"), 1);
    EXPECT_EQ(count("Stat not found (SetLevel: Level)"), 1);
}

TEST_F(InventoryWindowTest, TheActionBarFollowsTheSelectedSlot) {
    auto makeButton = [](const char* name) -> platform::Button& {
        return platform::GameObject::Create(name).AddComponent<platform::Button>();
    };
    window->useButton = &makeButton("Use");
    window->placeButton = &makeButton("Place");
    window->splitButton = &makeButton("Split");
    window->dropButton = &makeButton("Drop");
    platform::GameObject& slotObject = platform::GameObject::Create("Slot");
    // The object stays inactive until the toggle is attached and assigned, so the slot becomes
    // active fully wired.
    slotObject.SetActive(false);
    slotObject.SetTag(game::inventory::InventoryWindow::kSlotTag);
    auto& toggle = slotObject.AddComponent<platform::Toggle>();
    auto& slot = slotObject.AddComponent<game::inventory::ItemCollectionSlot>();
    slot.useCustomUpdate = false;
    slot.toggle = &toggle;
    slotObject.SetActive(true);
    struct Case {
        std::uint32_t stack;
        bool split;
    };
    // A stack of 1 has nothing to split off, a stack of 4 does; drop and use are offered for both.
    for (const Case c : {Case{1, false}, Case{4, true}}) {
        SCOPED_TRACE(c.stack);
        game::InventoryItemBase& apple = parts.Put(*bag, 0, itemstest::kApple, c.stack);
        slot.itemCollection(bag.get());
        slot.index(0);
        slot.item(&apple);
        // Switching the toggle is the whole selection: the test does not tell the window about the
        // slot, which must pick it up from the toggle and update the buttons.
        toggle.SetIsOn(true);
        EXPECT_EQ(window->SelectedSlot(), &slot);
        EXPECT_EQ(window->splitButton.Get()->Interactable(), c.split);
        EXPECT_TRUE(window->dropButton.Get()->Interactable());
        EXPECT_TRUE(window->useButton.Get()->GetGameObject().ActiveSelf());
        // An apple can be used but not placed, so the place button is hidden, not merely disabled.
        EXPECT_FALSE(window->placeButton.Get()->GetGameObject().ActiveSelf());
        toggle.SetIsOn(false);
        EXPECT_EQ(window->SelectedSlot(), nullptr);
        EXPECT_FALSE(window->dropButton.Get()->Interactable());
        // Empties the slot so the next case puts its stack into a free one.
        bag->SetItem(0, nullptr);
    }
}

}  // namespace
}  // namespace inventoryuitest
