// The location and NPC sections: location changes and their events, the first
// home entry, and the trader's refresh state against its date.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerNpcController.h"
#include "game/core/prefs/PrefsStore.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// Writes exit and enter events into one list, which makes their relative order checkable. The map
// tests publish scene loads or enter home and then compare this list. The trader tests further
// down don't use it: they move a clock and a stored date and read the resulting state.
class LocationRecorder : public platform::Object {
    HF_TYPE_BODY(LocationRecorder)
public:
    std::vector<std::string> heard;
    void OnExit(const game::LocationExitCondition& e) { heard.push_back("exit " + e.Value()); }
    void OnEnter(const game::LocationCondition& e) { heard.push_back("enter " + e.Value()); }
};
HF_TYPE(LocationRecorder, "Tests.Game.LocationRecorder", HF_BASES(platform::Object))

namespace {

class LocationSectionsTest : public PrefsWorld {
protected:
    LocationSectionsTest() {
        bus.Subscribe<game::LocationExitCondition>(&recorder, &LocationRecorder::OnExit);
        bus.Subscribe<game::LocationCondition>(&recorder, &LocationRecorder::OnEnter);
        // Runs after the subscriptions, so an event published from here on is heard. Each test
        // starts with an initialised map controller.
        map.Init();
    }
    framework::EventManager bus;
    LocationRecorder recorder;
    game::GameManagerMapController map{nullptr, &bus};
};

TEST_F(LocationSectionsTest, StoredPropertiesHaveTheirDefaults) {
    EXPECT_EQ(map.NameNextScene(), "Locations");
    EXPECT_EQ(map.LocationName(), "Home");
    EXPECT_EQ(map.TimeAtHome(), "0");
    EXPECT_EQ(map.RandomTimeLock(), 0);
    map.SetRandomTimeLock(3);
    // The key is spelled this way in the store. Correcting the spelling on one side only would
    // lose the saved value.
    EXPECT_EQ(game::PrefsStore::GetInt("RandomeTimeLock"), 3);
    map.SetLocationName("CKS");
    EXPECT_EQ(game::PrefsStore::GetString("LocName"), "CKS");
    // The current location is separate from the stored location name: the name was just set to
    // "CKS", yet no location has been entered and there is no previous one.
    EXPECT_TRUE(map.CurrentLocation().empty());
    EXPECT_FALSE(map.PreviousLocation().has_value());
    EXPECT_EQ(map.LocationDifficulty(), game::Difficulty::None);
}

// The exit record names the location left: "Home" on the way to "Suburbs";
// the same name twice is no change and publishes nothing.
TEST_F(LocationSectionsTest, LeavingALocationNamesTheOneLeft) {
    // Four loads give three exits. The first leaves the still unnamed location, the second leaves
    // Home, the repeated Suburbs is ignored, and the last leaves Suburbs.
    for (const char* name : {"Home", "Suburbs", "Suburbs", "Home"}) bus.Publish(game::SceneLoadStartedEvent(name));
    std::vector<std::string> exits;
    for (const std::string& line : recorder.heard)
        if (line.rfind("exit", 0) == 0) exits.push_back(line);
    EXPECT_EQ(exits, (std::vector<std::string>{"exit ", "exit Home", "exit Suburbs"}));
}

TEST_F(LocationSectionsTest, SceneLoadsMoveTheLocationOncePerChange) {
    bus.Publish(game::SceneLoadStartedEvent("Locations"));
    bus.Publish(game::SceneLoadStartedEvent("Locations"));
    bus.Publish(game::SceneLoadStartedEvent("CKS"));
    // Each change publishes the exit from the old location before the entry to the new one. The
    // repeated "Locations" adds no pair.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"exit ", "enter Locations", "exit Locations", "enter CKS"}));
    EXPECT_EQ(map.CurrentLocation(), "CKS");
    EXPECT_EQ(map.PreviousLocation(), "Locations");
}

TEST_F(LocationSectionsTest, WithoutATrustedClockHomeEntryStoresNoTime) {
    // Set to Hard first, so that reading None afterwards shows that entering home resets the
    // difficulty.
    map.SetLocationDifficulty(game::Difficulty::Hard);
    map.EnterHomeLocation();
    EXPECT_EQ(map.TimeAtHome(), "0");  // the clock reads the zero date: nothing to keep
    EXPECT_EQ(map.CurrentLocation(), "HomeLocation");
    EXPECT_EQ(map.LocationDifficulty(), game::Difficulty::None);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"exit ", "enter HomeLocation"}));
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.message, "ENTER HOME LOCK");
}

class TraderTest : public PrefsWorld {
protected:
    static constexpr std::int32_t kNow = 1'800'000'000;
    // The clock is a callback that reads the member now on every call, so a test moves time by
    // changing that field. The field is declared after the controller and gets its value later, so
    // the controller's constructor must not ask for the time.
    game::GameManagerNpcController npc{nullptr, nullptr, [this] { return now; }};
    std::int32_t now = kNow;
};

TEST_F(TraderTest, StateFollowsTheTimeSinceTheTradersDate) {
    struct Case {
        std::int32_t since;
        std::int32_t state;
    };
    // The limits are half a day (43'200 s) and a day (86'400 s). Below the first the state is 2,
    // between them -1, and past the second 1. Exactly on either limit it is 0, so 43'199, 43'200
    // and 43'201 give 2, 0 and -1.
    const Case cases[] = {{50'000, -1}, {90'000, 1}, {10'000, 2}, {43'200, 0}, {86'400, 0},
                          {43'201, -1}, {86'401, 1}, {0, 2},      {43'199, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.since);
        game::PrefsStore::SetInt("TraderDat", kNow - c.since);
        // Init runs again for each case, after the new date has been put in the store.
        npc.Init();
        EXPECT_EQ(npc.GetTraderState("Trader"), c.state);
        // Another name gets 0 whatever the age of the trader's date.
        EXPECT_EQ(npc.GetTraderState("Scavenger"), 0);
    }
}

TEST_F(TraderTest, FreshGameTreatsTheTraderAsRefreshedADayAgo) {
    npc.Init();
    // With no stored date, Init takes one exactly 86'400 seconds back. That lands on the limit, so
    // the state is 0, and one more second turns it into 1.
    EXPECT_EQ(npc.TraderDate(), kNow - 86'400);
    EXPECT_EQ(npc.TraderBlueprintId(), 0);
    EXPECT_EQ(npc.GetTraderState("Trader"), 0);  // exactly a day
    now += 1;
    EXPECT_EQ(npc.GetTraderState("Trader"), 1);
}

TEST_F(TraderTest, ClockGoingBackResetsTheDateToNow) {
    // The stored date lies 5'000 seconds in the future. Once the state has been read, the date is
    // now, both in the store and in memory, so the age counts as 0 and the state is 2.
    game::PrefsStore::SetInt("TraderDat", kNow + 5'000);
    npc.Init();
    EXPECT_EQ(npc.GetTraderState("Trader"), 2);
    EXPECT_EQ(game::PrefsStore::GetInt("TraderDat"), kNow);
    EXPECT_EQ(npc.TraderDate(), kNow);
}

TEST_F(TraderTest, SettingAndPickingTheTradersBlueprint) {
    npc.Init();
    // SetTrader ignores a name other than the trader's, so no blueprint key appears.
    npc.SetTrader("Scavenger", 9);
    EXPECT_FALSE(game::PrefsStore::HasKey("TraderBlueprintID"));
    // A list of one makes the pick predictable. Picking also stamps the trader's date with the
    // current time, as the check on TraderDat shows.
    npc.PickTraderBlueprint("Trader", {71});
    EXPECT_EQ(npc.TraderBlueprintId(), 71);
    EXPECT_EQ(game::PrefsStore::GetInt("TraderBlueprintID"), 71);
    EXPECT_EQ(game::PrefsStore::GetInt("TraderDat"), kNow);
    // An empty list is allowed and puts the blueprint back to 0 instead of keeping 71.
    npc.PickTraderBlueprint("Trader", {});
    EXPECT_EQ(npc.TraderBlueprintId(), 0);
    npc.PickTraderBlueprint("Trader", {3, 5, 8});
    // Which of the three is picked is left open; the test only requires that it comes from the
    // list.
    EXPECT_TRUE(npc.TraderBlueprintId() == 3 || npc.TraderBlueprintId() == 5 || npc.TraderBlueprintId() == 8);
    npc.SetScavengerShop("1:2;3:4");
    EXPECT_EQ(game::PrefsStore::GetString("ScavengerShop"), "1:2;3:4");
}

// With no time service "now" is the smallest 32-bit second: the trader is
// never stored with it.
using TraderWithoutClockTest = PrefsWorld;

TEST_F(TraderWithoutClockTest, StoresNoDateFromTheZeroClock) {
    game::GameManagerNpcController npc{nullptr};
    game::PrefsStore::SetInt("TraderDat", 1'700'000'000);
    npc.Init();
    // The stored date is far ahead of this clock, the same situation as a clock that went back.
    // The state is again 2, but here the stored date must survive instead of being replaced by
    // now.
    EXPECT_EQ(npc.GetTraderState("Trader"), 2);
    EXPECT_EQ(game::PrefsStore::GetInt("TraderDat"), 1'700'000'000);
    // The blueprint is still saved without a clock; only the date is left alone.
    npc.SetTrader("Trader", 4);
    EXPECT_EQ(game::PrefsStore::GetInt("TraderDat"), 1'700'000'000);
    EXPECT_EQ(game::PrefsStore::GetInt("TraderBlueprintID"), 4);
}

} // namespace
} // namespace gametest
