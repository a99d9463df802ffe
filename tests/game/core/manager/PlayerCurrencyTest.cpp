// The player's currencies: the fresh-install state and its startup events, the
// accepted ranges of each operation, and a random run of grants and spends
// whose events add up to the final balance.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/manager/ProgressViews.h"
#include "platform/runtime/Log.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// Keeps gold and drone events from the bus whole, so tests can check their amounts and source, and
// turns the controller's own callbacks into text lines. Drones and reanimators are two names for
// one balance. Tests prepare the store and the constants, call Init where startup matters, run
// operations, and compare balance, store and events.
class CurrencyRecorder : public platform::Object {
    HF_TYPE_BODY(CurrencyRecorder)
public:
    std::vector<game::CurrencyChangedEvent> gold;
    std::vector<game::PlayerDronesEvent> drones;
    std::vector<std::string> changes;
    void OnGold(const game::CurrencyChangedEvent& e) { gold.push_back(e); }
    void OnDrones(const game::PlayerDronesEvent& e) { drones.push_back(e); }
    void OnGoldUpdated(std::int32_t v) { changes.push_back("gold=" + std::to_string(v)); }
    void OnReanimators(std::int32_t v) { changes.push_back("drones=" + std::to_string(v)); }
    void OnProvisions(std::int32_t v) { changes.push_back("provisions=" + std::to_string(v)); }
};
HF_TYPE(CurrencyRecorder, "Tests.Game.CurrencyRecorder", HF_BASES(platform::Object))

namespace {

// Knows a single constant. While drones is unset it answers the same as for an unknown name, which
// lets a test reach the controller's own default.
struct FixedConstants : game::IBalanceConstants {
    std::optional<std::int32_t> drones;
    std::optional<std::int32_t> FindInt(std::string_view name) const override {
        return name == "PlayerStartDrones" ? drones : std::nullopt;
    }
};

struct ShopRecorder : game::IGoldShop {
    std::vector<std::int32_t> opened;
    void OpenShop(std::int32_t offer) override { opened.push_back(offer); }
};

struct GoldLabel : game::InventoryProgressView {
    // Starts at -1, a value no gold balance takes, so a label that was never updated can be told
    // from one showing 0.
    std::int32_t gold = -1;
    void SetGold(std::int32_t value) override { gold = value; }
    void SetExperience(std::int32_t, bool) override {}
    void SetLevel(std::int32_t, bool) override {}
};

class PlayerCurrencyTest : public PrefsWorld {
protected:
    PlayerCurrencyTest() {
        bus.Subscribe<game::CurrencyChangedEvent>(&recorder, &CurrencyRecorder::OnGold);
        bus.Subscribe<game::PlayerDronesEvent>(&recorder, &CurrencyRecorder::OnDrones);
        currency.OnGoldUpdated.Add({&recorder, &CurrencyRecorder::OnGoldUpdated});
        currency.OnReanimatorsChanged.Add({&recorder, &CurrencyRecorder::OnReanimators});
        currency.OnProvisionsChange.Add({&recorder, &CurrencyRecorder::OnProvisions});
    }
    // The current window is static and outlives a single test. One test points it at a local
    // label, so it is cleared here to keep the next test from reaching a destroyed object.
    ~PlayerCurrencyTest() override { game::InventoryProgressView::SetCurrent(nullptr); }

    framework::EventManager bus;
    CurrencyRecorder recorder;
    // The constants and the shop come before the controller, which holds their addresses. They are
    // therefore built before it and destroyed after it.
    FixedConstants constants;
    ShopRecorder shop;
    game::GameManagerCurrencyController currency{nullptr, &bus, &constants, &shop};
};

TEST_F(PlayerCurrencyTest, FreshInstallStartsFromDefaultsAndAnnouncesStartup) {
    // Must be set before Init, which is where the starting number is looked up.
    constants.drones = 3;
    currency.Init();
    EXPECT_EQ(currency.Gold(), 0);
    EXPECT_EQ(currency.Points(), 50);
    EXPECT_EQ(currency.Reputation(), 0);
    EXPECT_EQ(currency.Provisions(), 5);
    EXPECT_EQ(currency.ReanimatorsCount(), 3);
    // The starting number is also written to the store, so a later run reads it from there and no
    // longer depends on the constant.
    EXPECT_EQ(game::PrefsStore::GetInt("Reanimator"), 3);
    ASSERT_EQ(recorder.drones.size(), 1u);
    EXPECT_EQ(recorder.drones[0].Balance, 3);
    // The startup event reports the balance of 3 with a change of 0. It announces a state and is
    // not a grant, so adding up changes stays correct.
    EXPECT_EQ(recorder.drones[0].Value, 0);
    EXPECT_EQ(recorder.drones[0].Source(), "Startup");
    ASSERT_EQ(recorder.gold.size(), 1u);
    EXPECT_EQ(recorder.gold[0].Name(), "Gold");
    EXPECT_EQ(recorder.gold[0].Change(), 0);
    EXPECT_EQ(recorder.gold[0].Source(), "Startup");
    EXPECT_EQ(recorder.gold[0].ChangeType(), game::CurrencyChangeType::None);
    // Reanimators are announced before gold. Provisions have a default of 5 but send no line at
    // startup.
    EXPECT_EQ(recorder.changes, (std::vector<std::string>{"drones=3", "gold=0"}));
}

TEST_F(PlayerCurrencyTest, StartingReanimatorsComeFromStoreThenConstantThenOne) {
    struct Case {
        std::optional<std::int32_t> stored;
        std::optional<std::int32_t> constant;
        bool withConstants;
        std::int32_t expected;
    };
    // A stored 7 wins over the constant 3. With nothing stored the constant counts, and with no
    // constant or no constants object the result is 1. A stored 0 is a real value, not a missing
    // one, so it stays 0.
    for (const Case& c : {Case{7, 3, true, 7}, Case{std::nullopt, 3, true, 3}, Case{std::nullopt, std::nullopt, true, 1},
                          Case{std::nullopt, 3, false, 1}, Case{0, 3, true, 0}}) {
        // Init saves the starting number, so without clearing, the next case would read the
        // previous result as its stored value.
        game::PrefsStore::Clear();
        if (c.stored) game::PrefsStore::SetInt("Reanimator", *c.stored);
        constants.drones = c.constant;
        // Each case needs its own controller, because the constants object is handed over at
        // construction and one case passes none.
        game::GameManagerCurrencyController fresh{nullptr, &bus, c.withConstants ? &constants : nullptr};
        fresh.Init();
        EXPECT_EQ(fresh.ReanimatorsCount(), c.expected);
    }
}

TEST_F(PlayerCurrencyTest, StoredGoldIsReadAndTheInventoryWindowFollowsChanges) {
    game::PrefsStore::SetInt("Gold", 120);
    GoldLabel label;
    // The label has to be registered before Init, which pushes the loaded 120 to the window.
    game::InventoryProgressView::SetCurrent(&label);
    currency.Init();
    EXPECT_EQ(label.gold, 120);
    currency.AddGold(30, "Quest");
    EXPECT_EQ(label.gold, 150);
    EXPECT_EQ(game::PrefsStore::GetInt("Gold"), 150);
    // The first event is the startup announcement; the second is the grant, with 120 before, a
    // change of 30 and a total of 150.
    ASSERT_EQ(recorder.gold.size(), 2u);
    EXPECT_EQ(recorder.gold[1].Before(), 120);
    EXPECT_EQ(recorder.gold[1].Change(), 30);
    EXPECT_EQ(recorder.gold[1].Total(), 150);
    EXPECT_EQ(recorder.gold[1].ChangeType(), game::CurrencyChangeType::Earned);
}

TEST_F(PlayerCurrencyTest, GoldAndReanimatorOperationsOutsideTheirRangeDoNothing) {
    game::PrefsStore::SetInt("Gold", 99);
    game::PrefsStore::SetInt("Reanimator", 2);
    currency.Init();
    // Removes the startup announcements, so the lists stay empty only if each call below is
    // ignored.
    recorder.gold.clear();
    recorder.drones.clear();

    // A gold grant must be above 0, and a gold spend must lie between 0 and the balance: 100 is
    // one more than the 99 held. For reanimators, 0 is refused both ways, and 3 exceeds the 2
    // held.
    currency.AddGold(0, "s");
    currency.AddGold(-5, "s");
    currency.SpendGold(100, "s");
    currency.SpendGold(-1, "s");
    currency.AddReanimators(0, "s");
    currency.SpendReanimators(0, "s");
    currency.SpendReanimators(3, "s");
    EXPECT_TRUE(recorder.gold.empty());
    EXPECT_TRUE(recorder.drones.empty());
    EXPECT_EQ(currency.Gold(), 99);
    EXPECT_EQ(currency.ReanimatorsCount(), 2);

    // Gold differs from reanimators here: spending 0 is accepted and published as a spend with a
    // change of 0.
    currency.SpendGold(0, "s");
    ASSERT_EQ(recorder.gold.size(), 1u) << "spending nothing is still a spend";
    EXPECT_EQ(recorder.gold[0].ChangeType(), game::CurrencyChangeType::Spent);
    EXPECT_EQ(recorder.gold[0].Change(), 0);
    // The comparison includes the balance itself: 99 is affordable with 99 gold, 100 is not.
    EXPECT_TRUE(currency.HasGold(99));
    EXPECT_FALSE(currency.HasGold(100));
}

TEST_F(PlayerCurrencyTest, PointsAndReputationAreFlooredAtZero) {
    struct Case {
        std::int32_t points;
        std::int32_t delta;
        std::int32_t expected;
    };
    for (const Case& c : {Case{50, -80, 0}, Case{50, 25, 75}, Case{10, -10, 0}, Case{0, 0, 0}}) {
        // The points go straight into the store and AddPoints works from there, without a call to
        // Init. For example 50 - 80 would be -30 and is stored as 0.
        game::PrefsStore::SetInt("Points", c.points);
        currency.AddPoints(c.delta);
        EXPECT_EQ(game::PrefsStore::GetInt("Points"), c.expected) << c.points << " + " << c.delta;
    }
    // Unlike AddPoints this replaces the value instead of adding to it, so 40 stays 40 whatever
    // came before, and -5 becomes 0.
    for (const auto& [value, expected] : std::vector<std::pair<int, int>>{{-5, 0}, {0, 0}, {40, 40}}) {
        currency.SetReputation(value);
        EXPECT_EQ(currency.Reputation(), expected);
        EXPECT_EQ(game::PrefsStore::GetInt("Reputation"), expected);
    }
}

// Balances stop at the largest 32-bit value, with a warning, instead of
// wrapping to a negative one; points stay within [0, that maximum] both ways.
TEST_F(PlayerCurrencyTest, BalancesSaturateAtTheirMaximumWithAWarning) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    currency.Init();

    // From a balance of 0 this grant reaches the maximum exactly. The next grant of 1 is the one
    // that would overflow.
    currency.AddGold(kMax, "test");
    currency.AddGold(1, "test");
    EXPECT_EQ(currency.Gold(), kMax);
    EXPECT_EQ(game::PrefsStore::GetInt("Gold"), kMax);
    // The event carries the amount really added, not the amount asked for, so the changes still
    // add up to the balance at the cap.
    EXPECT_EQ(recorder.gold.back().Change(), 0) << "the capped grant changes nothing";
    EXPECT_TRUE(log.Contains("gold", platform::LogLevel::Warning));

    log.Clear();
    // The balance is already 1 after Init with no constant set, so adding the maximum goes one
    // past it and is capped. The log was cleared so that the warning must come from this call.
    currency.AddReanimators(kMax, "test");
    EXPECT_EQ(currency.ReanimatorsCount(), kMax);
    EXPECT_EQ(game::PrefsStore::GetInt("Reanimator"), kMax);
    EXPECT_TRUE(log.Contains("reanimators", platform::LogLevel::Warning));

    struct Case {
        std::int32_t points;
        std::int32_t delta;
        std::int32_t expected;
    };
    // The first two sums do not fit in 32 bits and stop at the maximum. The last two fall below
    // zero and give 0, the final one starting from a stored value that is already negative.
    for (const Case& c : {Case{kMax, 1, kMax}, Case{kMax - 5, kMax, kMax}, Case{5, kMin, 0}, Case{-3, -1, 0}}) {
        log.Clear();
        game::PrefsStore::SetInt("Points", c.points);
        currency.AddPoints(c.delta);
        EXPECT_EQ(currency.Points(), c.expected) << c.points << " + " << c.delta;
        // A warning is required only at the upper limit; for results raised to 0 the test makes no
        // demand on the log.
        if (c.expected == kMax) {
            EXPECT_TRUE(log.Contains("points", platform::LogLevel::Warning));
        }
    }
}

TEST_F(PlayerCurrencyTest, ProvisionsLiveInTheSavedRecordAndAnnounceEveryChange) {
    game::CurrencyData loaded;
    loaded.Provisions = 9;
    // Loading a record replaces the value silently: the list at the end holds only the later
    // change to 4, with no line for 9.
    currency.DataHandler().InjectData(loaded);
    EXPECT_EQ(currency.Provisions(), 9);
    currency.SetProvisions(4);
    EXPECT_EQ(currency.DataHandler().Data().Provisions, 4);
    // Provisions have no preference key of their own. They are saved through the data handler's
    // record, so code looking for a key would find nothing.
    EXPECT_FALSE(game::PrefsStore::HasKey("Provisions"));
    EXPECT_EQ(recorder.changes, (std::vector<std::string>{"provisions=4"}));
}

TEST_F(PlayerCurrencyTest, GoldShopOpensAtItsOffer) {
    currency.OpenGoldShop();
    EXPECT_EQ(shop.opened, (std::vector<std::int32_t>{155}));
    // Built without a shop, the controller must treat the request as a no-op.
    game::GameManagerCurrencyController withoutShop{nullptr, &bus};
    EXPECT_NO_THROW(withoutShop.OpenGoldShop());
}

TEST_F(PlayerCurrencyTest, RandomGrantsAndSpendsBalanceWithTheirEvents) {
    currency.Init();
    recorder.gold.clear();
    recorder.drones.clear();
    // The fixed seed repeats the same number sequence on every run, so a failure can be
    // reproduced.
    std::mt19937 random(20261230);
    // Reaches below zero on purpose, to mix refused amounts in with valid ones.
    std::uniform_int_distribution<int> amount(-20, 200);
    std::uniform_int_distribution<int> op(0, 3);
    for (int i = 0; i < 2000; ++i) {
        const int value = amount(random);
        switch (op(random)) {
            case 0: currency.AddGold(value, "random"); break;
            case 1: currency.SpendGold(value, "random"); break;
            // Integer division drops the fraction, so the amounts run from -1 to 10, and every
            // value from -19 to 19 becomes 0. Small numbers also keep refused and accepted spends
            // both likely.
            case 2: currency.AddReanimators(value / 20, "random"); break;
            default: currency.SpendReanimators(value / 20, "random"); break;
        }
        // Checked after each step, because a balance that dips below zero and recovers would not
        // show in the final sum.
        ASSERT_GE(currency.Gold(), 0);
        ASSERT_GE(currency.ReanimatorsCount(), 0);
    }
    std::int64_t earned = 0, spent = 0;
    for (const auto& e : recorder.gold) {
        if (e.ChangeType() == game::CurrencyChangeType::Earned) earned += e.Change();
        // A spend has a negative change, so subtracting it builds a positive total: a spend of 30
        // arrives as -30 and adds 30 to spent.
        if (e.ChangeType() == game::CurrencyChangeType::Spent) spent -= e.Change();
        EXPECT_GE(e.Before() + e.Change(), 0);
    }
    EXPECT_EQ(currency.Gold(), earned - spent);
    EXPECT_EQ(game::PrefsStore::GetInt("Gold"), currency.Gold());
    // Starts at 1, the balance Init gives with nothing stored and no constant. The event's Value
    // is signed, so grants and spends can simply be added.
    std::int64_t drones = 1;
    for (const auto& e : recorder.drones) drones += e.Value;
    EXPECT_EQ(currency.ReanimatorsCount(), drones);
}

} // namespace
} // namespace gametest
