// The placement ads controller over small tables: which buttons show, count
// down or hide by their conditions, start-up delays, skips and cooldowns; what
// a tap pays; the rows it refuses at load; and that every finished ad pays its
// own placement once while nothing else pays.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameControllersHost.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/monetisation/placements/AdDebugger.h"
#include "game/monetisation/placements/PlacementAdsController.h"
#include "game/monetisation/placements/PlacementModel.h"
#include "game/monetisation/placements/PlacementRewardController.h"
#include "game/monetisation/placements/PlacementRewardModel.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/crafting/speedup/SpeedUpEvent.h"
#include "game/map/popups/BuyEnergyEvents.h"
#include "game/monetisation/rewards/RewardReceivers.h"
#include "framework/controllers/ControllersManager.h"
#include "services/time/TimeService.h"
#include "screens/hud/placements/PlacementProviderController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/GameWorld.h"

namespace placementtest {

using game::PlacementType;
using game::PlacementValueType;
using services::AdsResult;

// Most tests here drive this one placement, so a bare kCoins row, button and condition make the
// smallest working table.
constexpr PlacementType kCoins = PlacementType::PlacementFreeCoins;

// Builds a row that pays coins. Cooldown, tillSkip and tellActive are in seconds: 600 later reads
// as a 600,000 ms wait. A test that needs another reward kind overwrites PlacementReward on the
// returned row.
game::AdsPlacementConfig Placement(PlacementType type, std::int32_t cooldown, std::int32_t value = 50,
                                   std::int32_t tellActive = 0, std::int32_t tillSkip = 0, bool disabled = false) {
    game::AdsPlacementConfig row;
    row.TypePlacement = type;
    row.AdsId = "RewardCoins";
    row.Cooldown = cooldown;
    row.PlacementReward = game::PlacementRewardType::RewardCoins;
    row.Value = value;
    row.TimeTillSkip = tillSkip;
    row.TimeTellActive = tellActive;
    row.IsDisabled = disabled;
    return row;
}

// The default reaction plays an ad, which needs a placement row of the same type. Tests of store
// or window buttons pass another reaction, and then a tap asks for no ad.
game::PlacementButtonConfig Button(std::int32_t id, PlacementType type, bool skippable = false,
                                   game::PlacementClickReaction reaction = game::PlacementClickReaction::ShowAds) {
    return game::PlacementButtonConfig{id, type, skippable, true, reaction, game::PlacementButtonKind::ButtonHudCoins,
                                       "Advertisments/FreeCoins"};
}

// The defaults, empty parameters with the comparer "None", make a check that holds for whatever
// value arrives, so a bare Cooldown condition leaves the decision to the cooldown itself.
game::PlacementConditionConfig Condition(PlacementType type, PlacementValueType kind, std::string p1 = "",
                                         std::string c1 = "None", std::string p2 = "", std::string c2 = "None") {
    return game::PlacementConditionConfig{type, kind, std::move(p1), std::move(c1), std::move(p2), std::move(c2)};
}

// The three balance tables in the order Start injects them. Tests fill it with nested braces, so
// the order of the fields decides which list lands in which table.
struct Tables {
    std::vector<game::AdsPlacementConfig> placements;
    std::vector<game::PlacementButtonConfig> buttons;
    std::vector<game::PlacementConditionConfig> conditions;
};

// Keeps the values sent for the shop's free box in order of arrival and drops other notification
// types, so back() is the state the badge was last given.
class Badges : public platform::Object {
    HF_TYPE_BODY(Badges)
public:
    std::vector<std::int32_t> freeBox;
    void OnBadge(const game::NotificationSetEvent& e) {
        if (e.Type == game::NotificationType::Shop_FreeBox) freeBox.push_back(e.Value);
    }
};
HF_TYPE(Badges, "Tests.Game.Placements.Badges", HF_BASES(platform::Object))

// What the reward kinds publish, in order, as short lines.
class Paid : public platform::Object {
    HF_TYPE_BODY(Paid)
public:
    std::vector<std::string> lines;
    void Craft(const game::PlacementStartCraftEvent& e) {
        lines.push_back("craft " + std::to_string(static_cast<int>(e.Value)) + (e.IsFree ? " free" : " resources"));
    }
    // Values are cut to whole numbers so that the expected lines can be written as plain text: a
    // boost of 30.0 reads "speed 30".
    void Boost(const game::StartSpeedUpEvent& e) { lines.push_back("speed " + std::to_string(static_cast<int>(e.Value))); }
    void Lot(const game::SuccessShopRewardEvent& e) { lines.push_back("lot " + std::to_string(e.Id)); }
    void Energy(const game::BuyEnergyEvent& e) { lines.push_back("energy " + std::to_string(e.Value) + " " + e.Source); }
    void Daily(const game::DoubleDailyRewardEvent&) { lines.push_back("double daily"); }
    void SpeedUp(const game::SpeedUpEvent&) { lines.push_back("craft speed-up"); }
    // Written to the same list as the payments, so comparing the whole list also proves that the
    // use is reported after the reward and not before it.
    void Used(const game::PlacementRewardUsedEvent& e) {
        lines.push_back("used " + std::string(game::PlacementTypeName(e.TypePlacement)));
    }
};
HF_TYPE(Paid, "Tests.Game.Placements.Paid", HF_BASES(platform::Object))

class PlacementAdsTest : public gametest::CoreWorld {
protected:
    // Builds the shop object over the given tables and runs its first frame. Restart calls it
    // again, so it must work both on a new world and on one that already has a manager, a saved
    // record and a badge subscription.
    void Start(Tables rows) {
        // The game manager outlives a restart of the shop. Keeping it means the gold earned before
        // a restart still counts afterwards, which the conservation test relies on.
        if (!manager) manager = StartGameManager();
        auto& go = platform::GameObject::Create("Shop");
        // The object stays inactive while components are added and wired, so the tables, the ad
        // requester, the clock and the listeners are in place before anything on it starts.
        go.SetActive(false);
        model = &go.AddComponent<game::PlacementModel>();
        go.AddComponent<game::PlacementRewardModel>();
        go.AddComponent<game::GameControllersHost>();
        ads = &go.AddComponent<game::AdDebugger>();
        rewards = &go.AddComponent<game::PlacementRewardController>();
        controller = &go.AddComponent<game::PlacementAdsController>();
        model->InjectBalance(std::move(rows.placements));
        model->InjectBalance(std::move(rows.buttons));
        model->InjectBalance(std::move(rows.conditions));
        // No ad is played. The callback is stored instead, so a test chooses when an ad ends, with
        // which result and in which order when several are open.
        ads->SetRequester([this](const std::string&, game::AdDebugger::ResultCallback done) {
            requests.push_back(std::move(done));
        });
        // The controller reads nowMs on demand, so time stands still for it unless Wait moves the
        // field or a test replaces the clock.
        controller->SetClock([this] { return nowMs; });
        controller->SetRewardController(rewards);
        rewards->SetAdController(ads);
        changes = controller->OnChangeButtonPlacement.Connect(
            [this](game::PlacementButtonEntity& b, bool shown) { state[b.Id()] = shown ? "shown" : "hidden"; });
        times = controller->OnSetButtonTimePlacement.Connect([this](game::PlacementButtonEntity& b, std::int64_t ms) {
            // Whole division drops the started second: 599,040 ms left reads "timer 599", and so
            // does exactly 599,000.
            state[b.Id()] = "timer " + std::to_string(ms / 1000);
        });
        go.SetActive(true);
        // One frame lets the components start and take in their tables before the test acts on
        // them.
        Step();
        shop = &go;
        // Badges and its subscription belong to the fixture and survive a restart, so the second
        // Start must not subscribe again. The subscription comes after the first frame, so badges
        // sent during the first start are not recorded.
        if (!Bus().IsSubscribed<game::NotificationSetEvent>(&badges, &Badges::OnBadge))
            Bus().Subscribe<game::NotificationSetEvent>(&badges, &Badges::OnBadge);
    }
    // The shop object goes and a new one starts over the same saved data.
    void Restart(Tables rows) {
        // The step after Destroy lets the old object go before its successor is built. Requests
        // are kept on purpose: their callbacks still lead to the old shop, and their indexes keep
        // counting across restarts.
        platform::Destroy(*shop);
        Step();
        // Without this, a report from the old shop's buttons could pass for one from the new shop.
        state.clear();
        Start(std::move(rows));
    }
    // The event is handled within the call, so tests read state right after it without running a
    // frame.
    void Publish(PlacementValueType kind, float value, bool active = true) {
        Bus().Publish(game::PlacementValueEvent(kind, value, active));
    }
    // Game time passes in frames; the clock moves along.
    void Wait(float seconds) {
        // Adding a half rounds to the nearest frame, so a quotient that lands just under a whole
        // number does not lose its last frame.
        const int frames = static_cast<int>(seconds / platform::Engine::kDefaultDelta + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame, so the controller sees the new time in that frame.
            // The step is cut to whole milliseconds, so the clock may run slightly behind the
            // seconds asked for, and tests leave a margin around their limits.
            nowMs += static_cast<std::int64_t>(platform::Engine::kDefaultDelta * 1000.0f);
            Step();
        }
    }
    std::int32_t Gold() const { return manager->Currency().Gold(); }
    // Calls the stored callback without removing it, so an index stays valid for the whole test.
    // An index with no request throws instead of passing unnoticed.
    void Answer(std::size_t index, AdsResult result) { requests.at(index)(result); }

    std::int64_t nowMs = 1'700'000'000'000;
    // The last report for each button id: "shown", "hidden" or "timer N". Reading a missing id
    // with [] yields an empty string and adds the entry, so a check that nothing was reported uses
    // empty() after a clear.
    std::map<std::int32_t, std::string> state;
    // One callback per ad asked for, in the order of the taps, so the size also tells whether a
    // tap asked for an ad at all.
    std::vector<game::AdDebugger::ResultCallback> requests;
    Badges badges;
    platform::Connection changes, times;
    platform::GameObject* shop = nullptr;
    game::GameManager* manager = nullptr;
    game::PlacementModel* model = nullptr;
    game::AdDebugger* ads = nullptr;
    game::PlacementRewardController* rewards = nullptr;
    game::PlacementAdsController* controller = nullptr;
};

TEST(PlacementCheckTest, ComparesTheValueWithAnyParameter) {
    struct Case {
        std::string parameters, comparer;
        float value;
        bool holds;
    };
    // A list holds when one of its parameters does: 2 >= "1;3" is true through the 1, while 2 ==
    // "1;3" matches neither. An empty list and the comparer "None" hold for the values tried, and
    // blanks around a number are ignored, so 5 > " 4 ; 6 " is true through the 4.
    const std::vector<Case> cases{
        {"1;3", ">=", 2.0f, true},  {"1;3", "==", 2.0f, false}, {"1;3", "==", 3.0f, true},
        {"1;3", "<", 0.5f, true},   {"", ">", 0.0f, true},      {"5", "None", 0.0f, true},
        {"2.5", "<=", 2.5f, true},  {"2.5", "!=", 2.5f, false}, {" 4 ; 6 ", ">", 5.0f, true}};
    for (const Case& c : cases) {
        const auto check = game::PlacementModel::ParseCheck(c.parameters, c.comparer);
        ASSERT_TRUE(check) << c.parameters << " " << c.comparer;
        EXPECT_EQ(check->Holds(c.value), c.holds) << c.parameters << " " << c.comparer << " " << c.value;
    }
    // The refused forms are an unknown comparer, a word among the numbers, a decimal comma and an
    // empty item between separators. The empty list accepted above is a different case from an
    // empty item inside a list.
    for (const auto& [parameters, comparer] : std::vector<std::pair<std::string, std::string>>{
             {"1", "=>"}, {"1;x", ">"}, {"1,5", ">"}, {"1;;2", "=="}})
        EXPECT_FALSE(game::PlacementModel::ParseCheck(parameters, comparer)) << parameters << " " << comparer;
}

TEST_F(PlacementAdsTest, CooldownZeroStaysShownOnEveryTick) {
    Start({{Placement(kCoins, 0)}, {Button(1, kCoins)}, {Condition(kCoins, PlacementValueType::Cooldown)}});
    for (int second = 0; second < 3; ++second) {
        // Cleared each second, so "shown" has to be reported anew within that second. A button
        // reported once and then left alone would read as an empty string here.
        state.clear();
        Wait(1.0f);
        EXPECT_EQ(state[1], "shown") << second;
    }
}

// The event's kind selects the conditions; its flag off hides whatever the parameters.
TEST_F(PlacementAdsTest, ConditionsOfTheEventKindDecide) {
    Start({{Placement(kCoins, 0)},
           {Button(1, kCoins)},
           {Condition(kCoins, PlacementValueType::StatsChangedEvent, "1;3", ">=")}});
    // 2 passes ">=" through the 1, while 0.5 in the next event is below both 1 and 3.
    Publish(PlacementValueType::StatsChangedEvent, 2.0f);
    EXPECT_EQ(state[1], "shown");
    Publish(PlacementValueType::StatsChangedEvent, 0.5f);
    EXPECT_EQ(state[1], "hidden");
    // The same value that showed the button above, so the flag alone is what hides it.
    Publish(PlacementValueType::StatsChangedEvent, 2.0f, false);
    EXPECT_EQ(state[1], "hidden");
    state.clear();
    // The table has no condition of this kind, so the event must cause no report at all, not even
    // a repeated "hidden".
    Publish(PlacementValueType::SelectItemEvent, 2.0f);
    EXPECT_TRUE(state.empty());
}

TEST_F(PlacementAdsTest, StartUpDelayKeepsTheButtonHidden) {
    // The row has no cooldown but becomes active only after 30 seconds. The checks sit at about 29
    // and 31 seconds, on both sides of the limit.
    Start({{Placement(kCoins, 0, 50, 30)}, {Button(1, kCoins)}, {Condition(kCoins, PlacementValueType::Cooldown)}});
    Wait(29.0f);
    EXPECT_EQ(state[1], "hidden");
    Wait(2.0f);
    EXPECT_EQ(state[1], "shown");
}

TEST_F(PlacementAdsTest, SkippableButtonHidesFiveSecondsAfterATapForGood) {
    // The button opens the coin store, so the tap asks for no ad and pays nothing. What hides the
    // button is therefore the five second skip time and not a cooldown.
    Start({{Placement(kCoins, 0, 50, 0, 5)},
           {Button(1, kCoins, true, game::PlacementClickReaction::OpenStoreCoins)},
           {Condition(kCoins, PlacementValueType::Cooldown)}});
    Wait(1.0f);
    controller->OnButtonClicked(1);
    // 4 seconds after the tap the skip time is still running. The next wait brings it to 5.5
    // seconds, past the limit.
    Wait(4.0f);
    EXPECT_EQ(state[1], "shown");
    Wait(1.5f);
    EXPECT_EQ(state[1], "hidden");
    // A zero cooldown shows an ordinary button on each tick, so three more seconds would bring
    // this one back if the skip were not remembered.
    Wait(3.0f);
    EXPECT_EQ(state[1], "hidden");
}

// A tap plays the ad; the finished ad adds the coins, hides the button, starts
// the 600 s cooldown (written at once) and the ticks count it down; the shop's
// free box badge follows the shop lot placement.
TEST_F(PlacementAdsTest, PaidRewardStartsTheCooldownAndItsCountdown) {
    // The helper makes a coin row, so the reward kind is replaced before the row goes into the
    // tables. The value 1 is the lot's and must not be added to the gold.
    auto lot = Placement(PlacementType::ShopLotReserved_1, 600, 1);
    lot.PlacementReward = game::PlacementRewardType::RewardShopLot;
    Start({{Placement(kCoins, 600), lot},
           {Button(1, kCoins), Button(2, PlacementType::ShopLotReserved_1)},
           {Condition(kCoins, PlacementValueType::Cooldown),
            Condition(PlacementType::ShopLotReserved_1, PlacementValueType::Cooldown)}});
    Wait(1.0f);
    ASSERT_EQ(state[1], "shown");
    // The lot is available, so the badge stands at 1. It falls to 0 below, once the lot's own
    // cooldown runs.
    EXPECT_EQ(badges.freeBox.back(), 1);
    const std::int32_t before = Gold();
    // Both ads are open before either is answered. Requests keep the order of the taps, so index 0
    // belongs to the coins and index 1 to the lot, and each answer must reach its own placement.
    controller->OnButtonClicked(1);
    controller->OnButtonClicked(2);
    ASSERT_EQ(requests.size(), 2u);
    Answer(0, AdsResult::Finished);
    Answer(1, AdsResult::Finished);
    EXPECT_EQ(Gold(), before + 50);
    // No frame has run since the answers, so hiding the button and writing the time both happen
    // inside the ad callback. The front entry is the coin row because it comes first in the table.
    EXPECT_EQ(state[1], "hidden");
    EXPECT_EQ(model->Data().ListPlacement.front().LastTime, nowMs);
    Wait(1.0f);
    // 600,000 ms less the first second leaves 599 whole seconds, and the next wait leaves 598.
    EXPECT_EQ(state[1], "timer 599");
    Wait(1.0f);
    EXPECT_EQ(state[1], "timer 598");
    EXPECT_EQ(badges.freeBox.back(), 0);
    // A tap during the countdown must not ask for a third ad.
    controller->OnButtonClicked(1);
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(PlacementAdsTest, SkippedOrFailedAdPaysNothing) {
    Start({{Placement(kCoins, 600)}, {Button(1, kCoins)}, {Condition(kCoins, PlacementValueType::Cooldown)}});
    Wait(1.0f);
    const std::int32_t before = Gold();
    controller->OnButtonClicked(1);
    Answer(0, AdsResult::Skipped);
    // The skipped ad started no cooldown, so this second tap is accepted and becomes request 1.
    controller->OnButtonClicked(1);
    Answer(1, AdsResult::Failed);
    EXPECT_EQ(Gold(), before);
    // Zero means that no reward was ever taken. Had either answer stamped a time, the 600 second
    // cooldown would replace "shown" with a timer below.
    EXPECT_EQ(model->Data().ListPlacement.front().LastTime, 0);
    Wait(1.0f);
    EXPECT_EQ(state[1], "shown");
}

// With ads off the ad buttons read "Advertisments/Take" and a tap pays at once.
TEST_F(PlacementAdsTest, DisabledAdsPayAtOnceUnderTheTakeLabel) {
    Start({{Placement(kCoins, 600)}, {Button(1, kCoins)}, {Condition(kCoins, PlacementValueType::Cooldown)}});
    rewards->DisableAds();
    // The button was built with "Advertisments/FreeCoins", so the label must change on the loaded
    // button itself, without a restart.
    EXPECT_EQ(model->FindButton(1)->KeyToLocalize, "Advertisments/Take");
    Wait(1.0f);
    const std::int32_t before = Gold();
    controller->OnButtonClicked(1);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(Gold(), before + 50);
    // A reward paid without an ad starts the cooldown as well, otherwise the button could be
    // tapped again at once.
    EXPECT_EQ(state[1], "hidden");
}

// Mended: a ShowAds button without a placement row is disabled at start (the
// tap would fail), and an unknown comparer never holds.
TEST_F(PlacementAdsTest, RowsThatCannotWorkAreRefusedAtLoad) {
    // Both errors are announced before Start because they are logged while the tables load.
    ExpectError("has no placement row");
    ExpectError("cannot be read");
    Start({{Placement(kCoins, 0)},
           {Button(1, kCoins), Button(7, PlacementType::PlacementExpBoost)},
           {Condition(kCoins, PlacementValueType::StatsChangedEvent, "1", "=>")}});
    EXPECT_TRUE(controller->IsButtonDisabled(7));
    controller->OnButtonClicked(7);
    EXPECT_TRUE(requests.empty());
    // 5 would pass if "=>" were read as ">=", so the button staying hidden shows that an
    // unreadable condition counts as not met.
    Publish(PlacementValueType::StatsChangedEvent, 5.0f);
    EXPECT_EQ(state[1], "hidden");
}

TEST_F(PlacementAdsTest, SavedTimeKeepsALongCooldownAcrossStarts) {
    // 30 days: Cooldown x 1000 is past 32 bits.
    const Tables rows{{Placement(kCoins, 2'592'000)}, {Button(1, kCoins)}, {Condition(kCoins, PlacementValueType::Cooldown)}};
    // Start takes its tables by value, so the same constant rows can be used again for the
    // restart.
    Start(rows);
    model->SetLastTime(kCoins, nowMs - 100'000);
    Restart(rows);
    EXPECT_EQ(model->FindPlacement(kCoins)->LastTime, nowMs - 100'000);
    Wait(1.0f);
    // 2,592,000 seconds less the 100 already passed leaves 2,591,900, and one more second of
    // waiting gives 2,591,899. In milliseconds the cooldown is 2,592,000,000, above the 32-bit
    // signed limit of 2,147,483,647.
    EXPECT_EQ(state[1], "timer 2591899");
}

// Seeded taps, ad results (finished, skipped, failed, overlapping), frames and
// restarts: every finished ad pays its own placement once and starts its
// cooldown; nothing else pays, nor does an answer reaching a game restarted
// since its tap.
TEST_F(PlacementAdsTest, ConservationOverSeededTapsAndResults) {
    const PlacementType kBoost = PlacementType::PlacementExpBoost;
    // Both placements pay gold but in different amounts, 70 here and 50 for the coins, so a reward
    // credited to the wrong placement shows up in the total.
    auto boost = Placement(kBoost, 60, 70);
    boost.PlacementReward = game::PlacementRewardType::RewardCoins;
    const Tables rows{{Placement(kCoins, 30, 50), boost},
                      {Button(1, kCoins), Button(2, kBoost)},
                      {Condition(kCoins, PlacementValueType::Cooldown), Condition(kBoost, PlacementValueType::Cooldown)}};
    Start(rows);
    // The fixed seed repeats the same run, so the step number in a failure message leads back to
    // the same action.
    std::mt19937 random(138);
    // Open requests as index and placement type. One placement can have several ads open at once,
    // since a tap before the first answer starts no cooldown.
    std::vector<std::pair<std::size_t, PlacementType>> pending;
    std::vector<std::size_t> stale;  // asked for before a restart
    int restarts = 0;
    std::map<PlacementType, int> finished;
    std::int64_t expectedGold = Gold();
    std::map<PlacementType, std::int64_t> lastPaid;
    for (int step = 0; step < 400; ++step) {
        const unsigned roll = random() % 6;
        if (roll == 0 || roll == 1) {
            const std::size_t before = requests.size();
            const PlacementType type = roll == 0 ? kCoins : kBoost;
            controller->OnButtonClicked(roll == 0 ? 1 : 2);
            // A tap during a cooldown asks for no ad and leaves nothing to answer, so the count of
            // requests decides whether the tap is recorded.
            if (requests.size() > before) pending.emplace_back(before, type);
        } else if (roll == 2 && !pending.empty()) {
            // The pick is random, so answers arrive out of the order of the taps.
            const std::size_t pick = random() % pending.size();
            const auto [index, type] = pending[pick];
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(pick));
            const AdsResult result = static_cast<AdsResult>(random() % 3);
            // The expectation is set before the answer is given. No frame runs between the two, so
            // nowMs is exactly the time the controller must write.
            if (result == AdsResult::Finished) {
                ++finished[type];
                expectedGold += type == kCoins ? 50 : 70;
                lastPaid[type] = nowMs;
            }
            // A finished ad pays even if another ad of the same placement was paid meanwhile. The
            // cooldown stops new taps, not ads already open.
            Answer(index, result);
        } else if (roll == 3 && random() % 8 == 0) {
            // Ads still open at a restart lead to the old shop. They move to stale, where
            // finishing them must leave the gold unchanged.
            for (const auto& [index, type] : pending) stale.push_back(index);
            pending.clear();
            Restart(rows);
            ++restarts;
        } else if (roll == 3 && !stale.empty()) {
            // The answer is Finished, the one result that could pay, and expectedGold is
            // deliberately left alone.
            Answer(stale.back(), AdsResult::Finished);
            stale.pop_back();
        } else {
            // Up to 9.5 seconds pass, so cooldowns of 30 and 60 seconds end now and then and taps
            // are accepted again. A roll that finds nothing to answer ends up here too.
            Wait(static_cast<float>(random() % 20) * 0.5f);
        }
        // Checked after each action, so a wrong payment stops the run at the step that made it.
        ASSERT_EQ(Gold(), expectedGold) << step;
    }
    // Guards against an empty success: the run counts only if both placements paid more than once
    // and the shop restarted more than once.
    EXPECT_GT(finished[kCoins], 1);
    EXPECT_GT(finished[kBoost], 1);
    EXPECT_GT(restarts, 1);
    // The times were written by shops that may since have been replaced, so this also checks that
    // the last reward time survives each restart.
    for (const auto& [type, time] : lastPaid) EXPECT_EQ(model->FindPlacement(type)->LastTime, time);
}

// Each reward kind pays its own way and is followed by PlacementRewardUsedEvent;
// a kind the game does not know pays nothing but is followed all the same.
TEST_F(PlacementAdsTest, EveryRewardKindPaysThenReportsItsUse) {
    using game::PlacementRewardType;
    struct Case {
        PlacementType type;
        // Held as a plain number so that the table can include 42, which the game has no reward
        // kind for.
        std::int32_t kind;
        std::vector<std::string> lines;
    };
    // Coins, experience and food with water publish no event of their own here, so their lists
    // hold just the use report, and their effect is checked on the game state after the loop.
    const std::vector<Case> cases{
        {PlacementType::PlacementFreeItems, 0, {"craft 30 free", "used PlacementFreeItems"}},
        {PlacementType::PlacementFreeResources, 1, {"craft 30 resources", "used PlacementFreeResources"}},
        {PlacementType::PlacementTimeBoost, 2, {"speed 30", "used PlacementTimeBoost"}},
        {PlacementType::PlacementFreeCoins, 3, {"used PlacementFreeCoins"}},
        {PlacementType::PlacementExpBoost, 4, {"used PlacementExpBoost"}},
        {PlacementType::PlacementStatsHalf, 5, {"used PlacementStatsHalf"}},
        {PlacementType::ShopLotReserved_2, 6, {"lot 30", "used ShopLotReserved_2"}},
        {PlacementType::GlobalMapBuyEnergy, 7, {"energy 30 PlacementReward", "used GlobalMapBuyEnergy"}},
        {PlacementType::DailyRewardAds, 8, {"double daily", "used DailyRewardAds"}},
        {PlacementType::CraftSpeedUp, 9, {"craft speed-up", "used CraftSpeedUp"}},
        {PlacementType::PlacementStatsNearDeath, 42, {"used PlacementStatsNearDeath"}},
    };
    Tables rows;
    for (const Case& c : cases) {
        auto row = Placement(c.type, 600, 30);
        row.PlacementReward = static_cast<PlacementRewardType>(c.kind);
        rows.placements.push_back(row);
    }
    // With no buttons or conditions, the reward controller is called directly and the display
    // rules play no part.
    Start(rows);
    Paid paid;
    Bus().Subscribe<game::PlacementStartCraftEvent>(&paid, &Paid::Craft);
    Bus().Subscribe<game::StartSpeedUpEvent>(&paid, &Paid::Boost);
    Bus().Subscribe<game::SuccessShopRewardEvent>(&paid, &Paid::Lot);
    Bus().Subscribe<game::BuyEnergyEvent>(&paid, &Paid::Energy);
    Bus().Subscribe<game::DoubleDailyRewardEvent>(&paid, &Paid::Daily);
    Bus().Subscribe<game::SpeedUpEvent>(&paid, &Paid::SpeedUp);
    Bus().Subscribe<game::PlacementRewardUsedEvent>(&paid, &Paid::Used);
    game::GameManagerStatsController& stats = manager->Stats();
    // Food and water start at different levels, so the two results differ: 40 + 30 gives 70 and 90
    // + 30 gives 120.
    stats.SetFood(40.0f, false);
    stats.SetWater(90.0f, false);
    const std::int32_t gold = Gold();
    const std::int32_t boostEnd = manager->Experience().ExperienceEndTime();
    for (const Case& c : cases) {
        // Cleared for each kind, so the comparison covers exactly what one ad caused.
        paid.lines.clear();
        ASSERT_TRUE(rewards->ShowAd(*model->FindPlacement(c.type)));
        // Each ad is answered before the next is asked for, so the last request is the one just
        // made.
        Answer(requests.size() - 1, AdsResult::Finished);
        EXPECT_EQ(paid.lines, c.lines) << c.kind;
        // The unknown kind is stamped too: it pays nothing but its placement still goes into
        // cooldown.
        EXPECT_GT(model->FindPlacement(c.type)->LastTime, 0) << c.kind;
    }
    // Eleven ads finished, yet the gold rises by 30 just once, for the coin kind.
    EXPECT_EQ(Gold(), gold + 30);
    // A lower bound only: the new end lies at least 30 past the previous one, with a negative
    // previous end counted as 0.
    EXPECT_GE(manager->Experience().ExperienceEndTime(), std::max(boostEnd, 0) + 30);
    EXPECT_FLOAT_EQ(stats.Food(), 70.0f);
    EXPECT_FLOAT_EQ(stats.Water(), 120.0f);
}

// The shop's ads-off reward reaches the placement rewards through the
// controller registry; the flag is saved, so a restart starts with the ads off.
TEST_F(PlacementAdsTest, AdsOffFromTheRewardsRegistrySurvivesARestart) {
    const Tables rows{{Placement(kCoins, 600)}, {Button(1, kCoins)}, {Condition(kCoins, PlacementValueType::Cooldown)}};
    Start(rows);
    auto* controllers = framework::ArchitectureCore::Instance()->GetControllersManager();
    ASSERT_NE(controllers, nullptr);
    game::GameRewardReceivers receivers(controllers);
    ASSERT_NE(receivers.AdsDisabler(), nullptr) << "the placement rewards are registered";
    receivers.AdsDisabler()->DisableAds();
    EXPECT_TRUE(ads->IsDisabled);
    // Start points ads and rewards at the new components, so the checks below read objects that
    // were never told to disable ads and can know it only from the saved data.
    Restart(rows);  // a new ad controller, which starts with its ads on
    EXPECT_TRUE(rewards->IsDisabledAd());
    EXPECT_TRUE(ads->IsDisabled);
    Wait(1.0f);
    const std::int32_t before = Gold();
    controller->OnButtonClicked(1);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(Gold(), before + 50);
}

// Mended: a reward paid before the time service has a time is not recorded
// against the device clock; the placement counts its full cooldown and the
// reward is stamped at the first trusted reading.
TEST_F(PlacementAdsTest, RewardBeforeATrustedTimeIsStampedAtTheFirstReading) {
    Start({{Placement(kCoins, 60)}, {Button(1, kCoins)}, {Condition(kCoins, PlacementValueType::Cooldown)}});
    // An empty clock makes the controller fall back to the time service. The next line confirms
    // that it has no time, without which the rest of the test would prove nothing.
    controller->SetClock({});  // the game's time service, which has no time in this world
    ASSERT_FALSE(services::TimeService::HasTime());
    Wait(1.0f);
    controller->OnButtonClicked(1);
    Answer(0, AdsResult::Finished);
    EXPECT_TRUE(controller->IsRewardUnstamped(kCoins));
    // The reward is paid but its time stays at zero. The separate unstamped mark is what keeps the
    // button from being offered again.
    EXPECT_EQ(model->FindPlacement(kCoins)->LastTime, 0);
    Wait(1.0f);
    // A second has passed and the countdown still reads the full 60, because without a time there
    // is nothing to count from.
    EXPECT_EQ(state[1], "timer 60");
    controller->SetClock([this] { return nowMs; });
    // Step runs a frame without moving nowMs, so the stamp can be compared exactly.
    Step();
    EXPECT_FALSE(controller->IsRewardUnstamped(kCoins));
    EXPECT_EQ(model->Data().ListPlacement.front().LastTime, nowMs);
}

TEST_F(PlacementAdsTest, CooldownLeftIsCountedInSixtyFourBits) {
    Start({{Placement(kCoins, 60), Placement(PlacementType::PlacementExpBoost, 2'592'000)}, {}, {}});
    model->SetLastTime(kCoins, 1'000'000);
    struct Case {
        PlacementType type;
        std::int64_t now, remainingMs;
    };
    // What is left is the last time plus the cooldown less now: 1,000,000 + 60,000 - 1,030,000 =
    // 30,000. It reaches 0 at the limit and goes below zero after it, without clamping. The boost
    // row was never taken, so it counts from 0.
    const std::vector<Case> cases{{kCoins, 1'030'000, 30'000},
                                  {kCoins, 1'060'000, 0},
                                  {kCoins, 1'061'000, -1'000},
                                  {PlacementType::PlacementExpBoost, 1'000, 2'592'000'000 - 1'000}};
    for (const Case& c : cases)
        EXPECT_EQ(model->GetCooldownRemainingMs(c.type, c.now), c.remainingMs) << c.now;
    // This type has no row, so there is no remaining time to give.
    EXPECT_FALSE(model->GetCooldownRemainingMs(PlacementType::CraftSpeedUp, 0));
}

// Mended: a window the scene lacks disables the buttons that open it as soon
// as the provider binds (each tap would fail), with the window error; the
// other buttons stay as they were.
TEST_F(PlacementAdsTest, MissingProviderWindowDisablesItsButtonsAtStart) {
    ExpectError(game::hud::PlacementProviderController::kWindowNotFound);
    // The three buttons share one placement with no cooldown, so they would all be shown on a
    // tick. Whatever hides buttons 2 and 3 is their missing window.
    Start({{Placement(kCoins, 0)},
           {Button(1, kCoins), Button(2, kCoins, false, game::PlacementClickReaction::OpenWindowStats),
            Button(3, kCoins, false, game::PlacementClickReaction::OpenWindowResources)},
           {Condition(kCoins, PlacementValueType::Cooldown)}});
    std::vector<std::string> opened;
    // Records requests to open a window and ignores those to close one, so the list stays empty if
    // the disabled buttons do nothing.
    const platform::Connection windows = controller->OnShowPlacementWindowEvent.Connect(
        [&opened](game::PlacementProviderWindow window, bool open) {
            if (open) opened.push_back(window == game::PlacementProviderWindow::WindowStats ? "stats" : "resources");
        });
    auto& holder = platform::GameObject::Create("PlacementWindows");
    auto& provider = holder.AddComponent<game::hud::PlacementProviderController>();
    // The provider is created after the shop has started, and binds to it within this frame.
    Step();
    ASSERT_TRUE(provider.IsBound());
    std::vector<std::string> errors;
    for (const auto& entry : log.Errors()) errors.push_back(entry.message);
    // The whole list is compared, so there is one error per missing window, stats before
    // resources, and no others.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "PlacementProviderController window not found: the buttons opening the stats window are disabled",
                          "PlacementProviderController window not found: the buttons opening the resources window are "
                          "disabled"}));
    EXPECT_TRUE(controller->IsButtonDisabled(2));
    EXPECT_TRUE(controller->IsButtonDisabled(3));
    EXPECT_FALSE(controller->IsButtonDisabled(1));
    Wait(1.0f);
    EXPECT_EQ(state[1], "shown");
    EXPECT_EQ(state[2], "hidden");
    EXPECT_EQ(state[3], "hidden");
    controller->OnButtonClicked(2);
    controller->OnButtonClicked(3);
    EXPECT_TRUE(opened.empty());
}

// The model alone over the tables and a saved record: a first start writes
// one entry per row (LastTime 0) in one save; of two rows or two saved entries
// of one type the first counts (logged); a button whose type has no row has no
// placement.
TEST_F(PlacementAdsTest, ModelWritesAnEntryPerRowOnceAndTheFirstOfTwoCounts) {
    ExpectError("a second row of PlacementFreeCoins");
    ExpectError("a second entry of PlacementFreeCoins");
    struct Case {
        std::vector<game::AdsPlacementSaveData> saved;
        std::vector<std::int64_t> entries;  // LastTime of each entry after the start
        std::int64_t coinsLastTime;
        int saves;
    };
    // Four rows hold three types, so an empty record gains three entries. Two saved coin entries
    // are both kept and the two missing types are added after them, giving four. A record that
    // already has all three is not saved again.
    const std::vector<Case> cases{
        {{}, {0, 0, 0}, 0, 1},
        {{{kCoins, 111}, {kCoins, 222}}, {111, 222, 0, 0}, 111, 1},
        {{{kCoins, 111}, {PlacementType::PlacementExpBoost, 5}, {PlacementType::PlacementStatsHalf, 7}},
         {111, 5, 7},
         111,
         0},
    };
    for (const Case& c : cases) {
        auto& go = platform::GameObject::Create("Placements");
        go.SetActive(false);
        auto& placements = go.AddComponent<game::PlacementModel>();
        // The last row repeats the coins with a cooldown of 999. The checks below find 60, so the
        // first row is the one in use.
        placements.InjectBalance(std::vector<game::AdsPlacementConfig>{
            Placement(kCoins, 60), Placement(PlacementType::PlacementExpBoost, 0),
            Placement(PlacementType::PlacementStatsHalf, 0), Placement(kCoins, 999)});
        placements.InjectBalance(std::vector<game::PlacementButtonConfig>{Button(1, kCoins), Button(5, PlacementType::CraftSpeedUp)});
        int saves = 0;
        // Connected before the object becomes active, so a save made during the start is counted.
        const platform::Connection saved = placements.OnSerialize.Connect([&saves] { ++saves; });
        go.SetActive(true);
        // The record arrives after activation but before the first frame, in which the model
        // completes it.
        placements.InjectData({false, c.saved});
        Step();
        std::vector<std::int64_t> entries;
        for (const auto& entry : placements.Data().ListPlacement) entries.push_back(entry.LastTime);
        EXPECT_EQ(entries, c.entries) << c.saved.size();
        EXPECT_EQ(saves, c.saves) << c.saved.size();
        ASSERT_EQ(placements.Placements().size(), 3u);
        EXPECT_EQ(placements.FindPlacement(kCoins)->Cooldown, 60);
        EXPECT_EQ(placements.FindPlacement(kCoins)->LastTime, c.coinsLastTime);
        EXPECT_EQ(placements.FindButton(5)->Placement, nullptr);
        // The button points at the same placement object that FindPlacement returns, so a changed
        // time is seen through both.
        EXPECT_EQ(placements.FindButton(1)->Placement, placements.FindPlacement(kCoins));
        // The model is gone before the next case builds its own, so the cases do not mix.
        platform::Destroy(go);
        Step();
    }
}

} // namespace placementtest
