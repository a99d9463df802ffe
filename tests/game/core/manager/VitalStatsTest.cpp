// The player's vitals and timed buffs: the health cap against radiation, the
// events each change raises, and the buffs' stored times across a restart of
// the tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/InventoryStatsView.h"
#include "game/core/prefs/PrefsStore.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// Writes every bus event and change event it hears as "Name=value".
class VitalsRecorder : public platform::Object {
    HF_TYPE_BODY(VitalsRecorder)
public:
    // Kept in order of arrival across both sources, so a test can check that a change event comes
    // before the bus events it goes with.
    std::vector<std::string> heard;
    // Subscribed to the interface, so one handler hears the food, water and health conditions; the
    // label comes from the event's own runtime type.
    void OnCondition(const game::IConditionEventData& e) {
        heard.push_back(std::string(e.EventType().shortName) + "=" +
                        game::ConditionValueText(e.ConditionData()));
    }
    void OnRadiation(const game::RadiationChangedEvent& e) { heard.push_back("Radiation=" + Text(e.Radiation)); }
    void OnPlacement(const game::PlacementValueEvent& e) { heard.push_back("Placement=" + Text(e.Value)); }
    // The On prefix keeps the controller's direct change events apart from the bus events about
    // the same vital.
    void OnHealthChanged(float v) { heard.push_back("OnHealthChanged=" + Text(v)); }
    void OnHungerChanged(float v) { heard.push_back("OnHungerChanged=" + Text(v)); }
    void OnThirstChanged(float v) { heard.push_back("OnThirstChanged=" + Text(v)); }
    void OnRadiationChanged(float v) { heard.push_back("OnRadiationChanged=" + Text(v)); }
    // Uses the same formatter as OnCondition, so a value reads alike whichever way it arrived, and
    // expected texts can be built from plain floats.
    static std::string Text(float v) { return game::ConditionValueText(game::ConditionValue(v)); }
};
HF_TYPE(VitalsRecorder, "Tests.Game.VitalsRecorder", HF_BASES(platform::Object))

namespace {

// Stands in for the inventory screen and logs each call in order; a trailing exclamation mark
// means the fire flag was passed as true.
struct ViewRecorder : game::InventoryStatsView {
    std::vector<std::string> calls;
    void SetHp(float v, bool fire) override { Note("hp", v, fire); }
    void SetHunger(float v, bool fire) override { Note("hunger", v, fire); }
    void SetWater(float v, bool fire) override { Note("water", v, fire); }
    void SetRadiation(float v, bool fire) override { Note("radiation", v, fire); }
    void Note(const char* what, float v, bool fire) {
        calls.push_back(std::string(what) + "=" + VitalsRecorder::Text(v) + (fire ? "!" : ""));
    }
};

// Wires one recorder to the bus and to the four change events of the controller, so a test acts on
// stats and compares what Take returns. The controller is given the address of the bus, which is
// why bus is declared, and so built, before stats.
class VitalStatsTest : public PrefsWorld {
protected:
    VitalStatsTest() {
        bus.Subscribe<game::IConditionEventData>(&recorder, &VitalsRecorder::OnCondition);
        bus.Subscribe<game::RadiationChangedEvent>(&recorder, &VitalsRecorder::OnRadiation);
        bus.Subscribe<game::PlacementValueEvent>(&recorder, &VitalsRecorder::OnPlacement);
        stats.OnHealthChanged.Add({&recorder, &VitalsRecorder::OnHealthChanged});
        stats.OnHungerChanged.Add({&recorder, &VitalsRecorder::OnHungerChanged});
        stats.OnThirstChanged.Add({&recorder, &VitalsRecorder::OnThirstChanged});
        stats.OnRadiationChanged.Add({&recorder, &VitalsRecorder::OnRadiationChanged});
    }
    // The current view is static while a test's ViewRecorder is a local, so without this the next
    // test could reach a view that no longer exists.
    ~VitalStatsTest() override { game::InventoryStatsView::SetCurrent(nullptr); }
    // Empties the list as it hands it over, so each call returns just what was heard since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(recorder.heard, {}); }

    framework::EventManager bus;
    VitalsRecorder recorder;
    game::GameManagerStatsController stats{nullptr, &bus};
};

TEST_F(VitalStatsTest, FreshStoreReadsFullVitalsAndNoBuffs) {
    EXPECT_EQ(stats.HP(), 100.0f);
    EXPECT_EQ(stats.Food(), 100.0f);
    EXPECT_EQ(stats.Water(), 100.0f);
    EXPECT_EQ(stats.Radiation(), 0.0f);
    for (auto& buff : stats.Buffs()) {
        SCOPED_TRACE(buff.ValueKey());
        EXPECT_EQ(buff.Value(), 0.0f);
        EXPECT_EQ(buff.StartDate(), 0);
        EXPECT_EQ(buff.EndDate(), 0);
        // An icon that was never set reads -1, unlike the value and the dates, which read 0.
        EXPECT_EQ(buff.Icon(), -1);
    }
}

TEST_F(VitalStatsTest, HealthIsCappedByRadiation) {
    struct Case {
        float radiation, requested, stored;
    };
    // The stored health is the smaller of the request and 100 minus radiation: 30 and 90 give 70.
    // The limit is not held at 100 itself, so radiation of -10 raises it to 110 and a request of
    // 105 is kept.
    const Case cases[] = {{30, 90, 70}, {100, 50, 0}, {0, 100, 100}, {20, 80, 80}, {0, 130, 100}, {-10, 105, 105}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.radiation) + " + " + std::to_string(c.requested));
        stats.SetRadiationValue(c.radiation);
        Take();
        stats.SetHp(c.requested, true);
        EXPECT_EQ(stats.HP(), c.stored);
        const std::string v = VitalsRecorder::Text(c.stored);
        // Both events carry the stored value, not the requested one, and the change event comes
        // first.
        EXPECT_EQ(Take(), (std::vector<std::string>{"OnHealthChanged=" + v, "HealthCondition=" + v}));
    }
}

TEST_F(VitalStatsTest, FoodAndWaterPublishTheirWholeValueAndTheSmallerOfBoth) {
    // The setters ending in Value write without raising events, so the list below starts with what
    // SetFood itself raises.
    stats.SetWaterValue(50);
    stats.SetFood(37.8f, false);
    EXPECT_EQ(stats.Food(), 37.8f);
    // FoodCondition carries the whole part, 37, while the other three carry 37.8.
    // FoodOrWaterCondition is the smaller of 37.8 food and 50 water.
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnHungerChanged=37.8", "FoodCondition=37", "FoodOrWaterCondition=37.8",
                                                "Placement=37.8"}));
    stats.SetWater(-4.5f, true);  // stored as given
    // The whole part is cut toward zero, so -4.5 becomes -4 and not -5. The vital changed here is
    // again the smaller one, so the last two events agree.
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnThirstChanged=-4.5", "WaterCondition=-4", "FoodOrWaterCondition=-4.5",
                                                "Placement=-4.5"}));
}

TEST_F(VitalStatsTest, RadiationReachesListenersWithOrWithoutTheInventoryScreen) {
    stats.SetRadiation(40, true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnRadiationChanged=40", "Radiation=40"}));
    EXPECT_EQ(stats.HP(), 100.0f);  // the cap waits for the next SetHp

    ViewRecorder view;
    // From here on, the setters also call the view, passing on the fire flag they were given.
    // Health is capped before it gets there: 95 requested under radiation of 10 arrives as 90.
    game::InventoryStatsView::SetCurrent(&view);
    stats.SetRadiation(10, false);
    stats.SetHp(95, true);
    stats.SetFood(20, false);
    stats.SetWater(30, true);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"radiation=10", "hp=90!", "hunger=20", "water=30!"}));
    EXPECT_EQ(Take().front(), "OnRadiationChanged=10");
}

TEST_F(VitalStatsTest, ResetAfterReanimationClearsRadiationFirst) {
    stats.SetRadiationValue(60);
    stats.SetHPValue(10);
    // Radiation of 60 would cap health at 40, so it has to be cleared before health can be filled
    // to 100. The count below checks that full health is announced once.
    stats.ResetVitals();
    EXPECT_EQ(stats.HP(), 100.0f);
    EXPECT_EQ(stats.Radiation(), 0.0f);
    const auto heard = Take();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "OnRadiationChanged=0");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "HealthCondition=100"), 1);
}

TEST_F(VitalStatsTest, InitAnnouncesTheStoredValuesInOrder) {
    stats.SetFoodValue(60);
    stats.SetWaterValue(45.5f);
    stats.SetRadiationValue(5);
    stats.SetHPValue(80);
    stats.Init();
    // Init raises bus events alone, none of the On change events. Here WaterCondition carries the
    // unrounded 45.5, whereas SetWater publishes the whole part.
    EXPECT_EQ(Take(), (std::vector<std::string>{"FoodCondition=60", "FoodOrWaterCondition=45.5", "WaterCondition=45.5",
                                                "Radiation=5", "HealthCondition=80"}));
}

TEST_F(VitalStatsTest, BuffsUseTheirOwnKeys) {
    struct Case {
        game::TimedBuff& buff;
        const char* value;
        const char* start;
        const char* end;
        const char* icon;
    };
    // These texts are the names under which values are stored, so they must match letter for
    // letter, including InvisibleGenom and the end keys that finish in plain Date. A renamed key
    // would no longer find what was saved under the old one.
    const Case cases[] = {
        {stats.DamageColdWeapons(), "DamageColdWeapons", "DamageColdWeaponsStartDate", "DamageColdWeaponsDate",
         "DamageColdWeaponsIcon"},
        {stats.ResistanceDamage(), "ResistanceDamage", "ResistanceDamageStartDate", "ResistanceDamageDate",
         "ResistanceDamageIcon"},
        {stats.InvisibleGenome(), "InvisibleGenom", "InvisibleGenomStartDate", "InvisibleGenomDate",
         "InvisibleGenomIcon"},
        {stats.HealthRegenerator(), "HealthRegenerator", "HealthRegeneratorStartDate", "HealthRegeneratorDate",
         "HealthRegeneratorIcon"},
        {stats.SpeedAccelerator(), "SpeedAccelerator", "SpeedAcceleratorStartDate", "SpeedAcceleratorDate",
         "SpeedAcceleratorIcon"},
    };
    int n = 1;
    // Each buff gets four different numbers, for the second one 3.0, 200, 2000 and 2, so two
    // fields writing to each other's keys would show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        c.buff.Apply(1.5f * static_cast<float>(n));
        c.buff.Start(100 * n);
        c.buff.SetEndDate(1000 * n);
        c.buff.ApplyIcon(n);
        EXPECT_EQ(game::PrefsStore::GetFloat(c.value), 1.5f * static_cast<float>(n));
        EXPECT_EQ(game::PrefsStore::GetInt(c.start), 100 * n);
        EXPECT_EQ(game::PrefsStore::GetInt(c.end), 1000 * n);
        EXPECT_EQ(game::PrefsStore::GetInt(c.icon), n);
        ++n;
    }
}

TEST_F(VitalStatsTest, RunningBuffKeepsItsFirstStartUntilCleared) {
    game::TimedBuff& regen = stats.HealthRegenerator();
    regen.Apply(3);
    regen.ApplyIcon(44);
    regen.Start(100);
    // A buff that already has a start date ignores a second Start. ClearDates puts both dates back
    // to 0 but leaves value and icon, after which Start takes a new date.
    regen.Start(500);
    EXPECT_EQ(regen.StartDate(), 100);
    regen.SetEndDate(900);
    regen.ClearDates();
    EXPECT_EQ(regen.StartDate(), 0);
    EXPECT_EQ(regen.EndDate(), 0);
    EXPECT_EQ(regen.Value(), 3.0f);
    EXPECT_EQ(regen.Icon(), 44);
    regen.Start(500);
    EXPECT_EQ(regen.StartDate(), 500);
}

} // namespace
} // namespace gametest
