// Experience and level: the single-precision thresholds, level-ups with what
// each grants, the boost and the modifier, and gains that count while the
// inventory window is absent.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerHintsController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/events/ProgressEvents.h"
#include "game/core/manager/ProgressViews.h"
#include "platform/engine/GameObject.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// Checks how experience turns into levels and what a level-up hands out, in which order. Gains go
// through the boost and the modifier, then through the thresholds, and each level crossed reaches
// the currency, stats and blueprint links before the bus and the level callback report it. The
// recorder puts all of that into one list of texts, so the tests compare the sequence itself.
// Level, experience and boost times live in PrefsStore, and a clock moved by hand decides whether
// a boost is running.
class LevelRecorder : public platform::Object {
    HF_TYPE_BODY(LevelRecorder)
public:
    std::vector<std::string> heard;
    void OnReached(const game::LevelReachedEvent& e) { heard.push_back("reached=" + std::to_string(e.Level)); }
    void OnLevelCondition(const game::LevelCondition& e) { heard.push_back("condition=" + std::to_string(e.Value())); }
    void OnCount(const game::UnlearnedBlueprintsCountEvent& e) { heard.push_back("count=" + std::to_string(e.Count)); }
    void OnGained(const game::ExperienceGainedEvent& e) { heard.push_back("gained=" + std::to_string(e.Amount)); }
    void OnBoost(const game::ExperienceBoostChangedEvent&) { heard.push_back("boost"); }
    void OnLevelChanged(std::int32_t level) { heard.push_back("level=" + std::to_string(level)); }
};
HF_TYPE(LevelRecorder, "Tests.Game.LevelRecorder", HF_BASES(platform::Object))

namespace {

using game::GameManagerExperienceController;

// Replaces the craft controller behind its interface, with settable answers and a count of the
// calls made at a level-up.
struct FakeBlueprints : game::IBlueprintProgress {
    std::vector<std::int32_t> pointsPerLevel{0, 0, 3, 4, 5, 6};
    std::int32_t unlearned = 2;
    std::int32_t opened = 0;
    std::int32_t PointsForLevel(std::int32_t level) const override {
        // The level is the index: level 2 gives 3 points and level 5 gives 6. Anything outside the
        // table gives 0 instead of reading past its end.
        return level >= 0 && level < static_cast<std::int32_t>(pointsPerLevel.size()) ? pointsPerLevel[level] : 0;
    }
    std::int32_t CountUnlearnedBlueprints() const override { return unlearned; }
    void AddBlueprintsOpeningAtLevel() override { ++opened; }
};

// Notes the order in which the inventory window is told about level and experience; gold plays no
// part here.
struct ExperienceLabel : game::InventoryProgressView {
    std::vector<std::string> calls;
    void SetGold(std::int32_t) override {}
    void SetExperience(std::int32_t v, bool) override { calls.push_back("xp=" + std::to_string(v)); }
    void SetLevel(std::int32_t v, bool) override { calls.push_back("lvl=" + std::to_string(v)); }
};

constexpr std::int32_t kNow = 1'800'000'000;  // 2027-01-15 08:00:00 UTC

class ExperienceTest : public PrefsWorld {
protected:
    ExperienceTest() {
        // A level change signals the unlearned blueprints by name, as in every shipped scene.
        platform::GameObject::Create("Events").AddComponent<game::NamedEventRegistry>();
        bus.Subscribe<game::LevelReachedEvent>(&recorder, &LevelRecorder::OnReached);
        bus.Subscribe<game::LevelCondition>(&recorder, &LevelRecorder::OnLevelCondition);
        bus.Subscribe<game::UnlearnedBlueprintsCountEvent>(&recorder, &LevelRecorder::OnCount);
        bus.Subscribe<game::ExperienceGainedEvent>(&recorder, &LevelRecorder::OnGained);
        bus.Subscribe<game::ExperienceBoostChangedEvent>(&recorder, &LevelRecorder::OnBoost);
        experience.OnLevelChanged.Add({&recorder, &LevelRecorder::OnLevelChanged});
    }
    // A test may have registered a local label as the current view, and the shared pointer must
    // not outlast it.
    ~ExperienceTest() override { game::InventoryProgressView::SetCurrent(nullptr); }
    std::vector<std::string> Take() { return std::exchange(recorder.heard, {}); }
    // Both values are stored as floats, though the controller hands them out as integers.
    void Stored(std::int32_t level, std::int32_t xp) {
        game::PrefsStore::SetFloat("LVL", static_cast<float>(level));
        game::PrefsStore::SetFloat("Experience", static_cast<float>(xp));
    }

    std::int32_t now = kNow;
    framework::EventManager bus;
    // The recorder, the linked sections and the clock are declared before the experience
    // controller because its constructor takes their addresses or reads them later.
    LevelRecorder recorder;
    FakeBlueprints blueprints;
    game::GameManagerCurrencyController currency{nullptr, nullptr};
    game::GameManagerStatsController stats{nullptr, nullptr};
    game::GameManagerHintsController hints{nullptr, nullptr};
    GameManagerExperienceController experience{
        nullptr, &bus, game::ExperienceLinks{&currency, &stats, &hints, &blueprints}, [this] { return now; }};
};

TEST(ExperienceThresholdTest, ThresholdsFollowTheSinglePrecisionFormula) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> table{{0, 0},    {1, 205},  {2, 212},  {3, 220},
                                                                  {4, 228},  {5, 238},  {10, 305}, {20, 522},
                                                                  {50, 1838}, {99, 6140}};
    for (const auto& [level, threshold] : table)
        EXPECT_EQ(GameManagerExperienceController::Threshold(level), threshold) << level;
    // This lookup is shifted by one: it gives the threshold of the level before, so 1 gives 0, 2
    // gives 205 and 51 gives the 1838 listed for 50.
    EXPECT_EQ(GameManagerExperienceController::GetLevelThreshold(1), 0);
    EXPECT_EQ(GameManagerExperienceController::GetLevelThreshold(2), 205);
    EXPECT_EQ(GameManagerExperienceController::GetLevelThreshold(51), 1838);
}

TEST_F(ExperienceTest, CrossingTheThresholdLevelsUpWithoutTheInventoryWindow) {
    // 200 + 10 = 210 passes the 205 of level 1, and the remaining 5 carry over into level 2.
    Stored(1, 200);
    // Reduced health shows that the level-up refills it to 100.
    game::PrefsStore::SetFloat("HP", 40.0f);
    game::PrefsStore::SetInt("Points", 10);
    experience.AddExperience(10);
    EXPECT_EQ(experience.Level(), 2);
    EXPECT_EQ(experience.Experience(), 5);
    EXPECT_FLOAT_EQ(stats.HP(), 100.0f);
    EXPECT_EQ(currency.Points(), 13) << "the points of level 2";
    EXPECT_EQ(blueprints.opened, 1);
    // The gain is announced last, after the level-up is complete, and with the full amount of 10
    // instead of the 5 left over.
    EXPECT_EQ(Take(), (std::vector<std::string>{"count=2", "condition=2", "reached=2", "level=2", "gained=10"}));
}

TEST_F(ExperienceTest, TheInventoryWindowHearsLevelAndExperienceWhenPresent) {
    ExperienceLabel label;
    game::InventoryProgressView::SetCurrent(&label);
    Stored(1, 200);
    experience.AddExperience(10);
    // The window hears the level first, then the experience that remains after the threshold was
    // taken off.
    EXPECT_EQ(label.calls, (std::vector<std::string>{"lvl=2", "xp=5"}));
}

TEST_F(ExperienceTest, ALargeGainLevelsUpOncePerLevelInOrder) {
    Stored(1, 0);
    // The sum of the first three thresholds plus one, 638 in all, so exactly three levels are
    // crossed and 1 is left.
    experience.AddExperience(205 + 212 + 220 + 1);
    EXPECT_EQ(experience.Level(), 4);
    EXPECT_EQ(experience.Experience(), 1);
    std::vector<std::string> levels;
    for (const auto& line : Take())
        if (line.rfind("reached=", 0) == 0 || line.rfind("level=", 0) == 0) levels.push_back(line);
    // Each level finishes its own announcements before the next one starts.
    EXPECT_EQ(levels, (std::vector<std::string>{"reached=2", "level=2", "reached=3", "level=3", "reached=4", "level=4"}));
}

TEST_F(ExperienceTest, GainsAreBoostedModifiedAndRefusedWhenNegative) {
    struct Case {
        const char* what;
        std::int32_t start;
        std::int32_t gain;
        bool boost;
        std::optional<float> modifier;
        std::int32_t expected;
    };
    // A level-up needs more than the threshold, so 195 + 10 = 205 stays at level 1. The boosted 7
    // becomes 14 and with +10 % 15.4, rounded down to 15; rounding before doubling would give 14.
    // Half of 5 is 2.5 and gives 2. A negative gain changes nothing, even with a boost.
    const std::vector<Case> cases{
        {"exactly at the threshold stays", 195, 10, false, std::nullopt, 205},
        {"boost and +10 %", 0, 7, true, 10.0f, 15},
        {"-50 % rounds down", 0, 5, false, -50.0f, 2},
        {"negative gain", 50, -5, true, std::nullopt, 50},
    };
    for (const Case& c : cases) {
        // The same controller serves every case, so it has to take its values from the store each
        // time and not from memory.
        game::PrefsStore::Clear();
        Stored(1, c.start);
        // An end time in the future is enough for the boost to run; no start time is stored.
        if (c.boost) game::PrefsStore::SetInt("ExperienceEndTimeNew", now + 10);
        // An empty modifier also removes the one left by the case before.
        experience.SetExperienceModifier(c.modifier);
        experience.AddExperience(c.gain);
        EXPECT_EQ(experience.Experience(), c.expected) << c.what;
        EXPECT_EQ(experience.Level(), 1) << c.what;
    }
}

TEST_F(ExperienceTest, SettingTheSameLevelAnnouncesCountsButNoLevelUp) {
    Stored(5, 0);
    blueprints.unlearned = 4;
    experience.SetLevel(5, false);
    // Neither "reached" nor "level" appears, because the level did not change.
    EXPECT_EQ(Take(), (std::vector<std::string>{"count=4", "condition=5"}));
    // 50 points to begin with plus the 6 for level 5. Setting a level is therefore not free of
    // effect when repeated.
    EXPECT_EQ(currency.Points(), 56) << "every set grants the level's points";
    experience.SetLevel(150, true);
    EXPECT_EQ(currency.Points(), 56) << "levels beyond the table grant nothing";
}

TEST_F(ExperienceTest, ABoostNeverBoughtDoesNotDoubleWithoutATimeReading) {
    // Built without links or a test clock, so a gain has to work with every linked section absent.
    GameManagerExperienceController realClock{nullptr, nullptr};
    EXPECT_FALSE(realClock.IsXpBoosterActive());
    realClock.AddExperience(30);
    // A doubled gain would read 60.
    EXPECT_EQ(realClock.Experience(), 30);
}

TEST_F(ExperienceTest, BoostStartsNowAndExtendsFromItsEnd) {
    experience.ExtendBoostDays(1);
    EXPECT_EQ(experience.ExperienceStartTime(), kNow);
    EXPECT_EQ(experience.ExperienceEndTime(), kNow + 86400);
    EXPECT_TRUE(experience.IsXpBoosterActive());
    // Still inside the first day, so the hour is added to the old end and the start stays where it
    // was.
    now += 600;
    experience.ExtendBoost(3600);
    EXPECT_EQ(experience.ExperienceStartTime(), kNow);
    EXPECT_EQ(experience.ExperienceEndTime(), kNow + 86400 + 3600);
    // 50 seconds after the end the boost has lapsed, so the next purchase opens a new window from
    // the present instead of adding to the old end.
    now = experience.ExperienceEndTime() + 50;
    EXPECT_FALSE(experience.IsXpBoosterActive());
    experience.ExtendBoost(100);
    EXPECT_EQ(experience.ExperienceStartTime(), now);
    EXPECT_EQ(experience.ExperienceEndTime(), now + 100);
    EXPECT_EQ(Take(), (std::vector<std::string>{"boost", "boost", "boost"}));
}

TEST_F(ExperienceTest, AnOlderSavesBoostDatesMoveToTheNewKeys) {
    // kNow is 2027-01-15 08:00:00 UTC.
    struct Case {
        const char* what;
        const char* start;
        const char* end;
        std::int32_t expectedStart;
        std::int32_t expectedEnd;
        const char* endLeft;
    };
    // Only a boost that is still running is moved: 7:00 and 9:00 lie one hour either side of the
    // clock, and the old end is then overwritten with "1/1/2000" so it is not taken over again.
    // The expired end is midnight, eight hours before the clock, and stays as text. Text that is
    // no date counts as no boost and does not fail.
    const std::vector<Case> cases{
        {"running", "1/15/2027 7:00:00 AM", "1/15/2027 9:00:00 AM", kNow - 3600, kNow + 3600, "1/1/2000"},
        {"expired stays", "1/14/2027", "1/15/2027", 0, 0, "1/15/2027"},
        {"empty marker", "1/1/2000", "1/1/2000", 0, 0, "1/1/2000"},
        {"not a date", "soon", "later", 0, 0, "later"},
    };
    for (const Case& c : cases) {
        game::PrefsStore::Clear();
        game::PrefsStore::SetString("ExperienceStartTime", c.start);
        game::PrefsStore::SetString("ExperienceTime", c.end);
        // Nothing else is called on the controller, so reading the times is what moves the old
        // dates. The old key is checked last for that reason.
        EXPECT_EQ(experience.ExperienceEndTime(), c.expectedEnd) << c.what;
        EXPECT_EQ(experience.ExperienceStartTime(), c.expectedStart) << c.what;
        EXPECT_EQ(game::PrefsStore::GetString("ExperienceTime"), c.endLeft) << c.what;
    }
}

TEST_F(ExperienceTest, StartupAnnouncesTheLevelAndMarksHintsForReturningPlayers) {
    experience.Init();
    // With nothing stored the player is at level 1, and only this start also announces the level
    // as reached.
    EXPECT_EQ(Take(), (std::vector<std::string>{"condition=1", "reached=1"}));
    EXPECT_FALSE(game::PrefsX::GetBool("HintFindBus"));
    // A stored level of 3 stands for a returning player: startup then gives the condition alone
    // and sets the hint flag, which was still false after the first start.
    Stored(3, 0);
    experience.Init();
    EXPECT_EQ(Take(), (std::vector<std::string>{"condition=3"}));
    EXPECT_TRUE(game::PrefsX::GetBool("HintFindBus"));
}

} // namespace
} // namespace gametest
