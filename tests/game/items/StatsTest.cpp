/*
 * Checks how a stat computes and limits its value, how decorators change stats, how a collection
 * builds, finds and forwards them, and how requirements read them. The value shown is the raw
 * value times the factor, and the maximum is the raw maximum times its own factor; experience
 * picks a level, which sets the maximum. Most set-ups start from the Definition helper, whose ID,
 * name and category are fixed, so a test that needs a second stat must change them. Stats refer to
 * their definitions, so the definitions are kept alive for as long as the stats are used. The
 * collection tests go through a provider over an item database, and Prepare must run before any
 * stat can be looked up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDecorator.h"
#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatRequirement.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/runtime/Log.h"

namespace itemstest {
namespace {

// Makes a definition with ID 1, named HP, in Vitals. Callers that put several into one database
// change the ID and the name, unless a clash is what they want to test.
game::StatDefinition Definition(float base, float max, std::vector<game::StatLevel> levels = {}, std::int32_t start = 0) {
    game::StatDefinition definition;
    definition.ID = 1;
    definition.StatName = "HP";
    definition.Category = "Vitals";
    definition.BaseValue = base;
    definition.MaxValue = max;
    definition.Levels = std::move(levels);
    definition.StartLevel = start;
    return definition;
}

TEST(StatTest, ValuesAboveTheMaximumAreClampedToIt) {
    // The factor is applied first and the raw value second; the two expected numbers are the raw
    // value kept after clamping and the value shown.
    struct Case {
        const char* name;
        float base, max, factor, raw;
        float expectRaw, expectValue;
    } cases[] = {
        {"base above max", 150, 100, 1, 150, 100, 100},
        {"inside", 50, 100, 1, 60, 60, 60},
        // The raw value is brought to max / factor, so the value shown is the maximum.
        {"factor 2", 0, 100, 2, 60, 50, 100},
        {"factor 0.5 never over", 0, 100, 0.5f, 150, 150, 75},
        {"negative stays", 0, 100, 1, -20, -20, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives in the loop body beside the stat, which refers to it.
        auto definition = Definition(c.base, c.max);
        game::Stat stat(definition);
        stat.SetFactor(c.factor, false);
        // The upper limit for the raw value is max / factor. With factor 0.5 it is 100 / 0.5 =
        // 200, so 150 stays and shows as 75. There is no lower limit, so -20 is kept.
        stat.SetCurrentValueRaw(c.raw, false);
        EXPECT_FLOAT_EQ(stat.currentValueRaw(), c.expectRaw);
        EXPECT_FLOAT_EQ(stat.currentValue(), c.expectValue);
    }
}

TEST(StatTest, MaximumChangesCanCarryTheValueAlong) {
    auto definition = Definition(80, 100);
    game::Stat stat(definition);
    int changes = 0;
    auto connection = stat.OnValueChanged.Connect([&](game::Stat&) { ++changes; });
    // The first flag carries the value along by the change of the maximum: 100 to 120 is 20 more,
    // so 80 becomes 100. The second flag raises the event.
    stat.SetMaxValueRaw(120, true, true);
    EXPECT_FLOAT_EQ(stat.currentValue(), 100);
    // Not carried along this time, but the maximum falls from 120 to 70 and the value of 100 no
    // longer fits, so it is clamped to 70.
    stat.ChangeMaxValueRaw(-50, false, true);
    EXPECT_FLOAT_EQ(stat.currentMaxValue(), 70);
    EXPECT_FLOAT_EQ(stat.currentValue(), 70);
    // The maximum doubles from 70 to 140 and the value is carried up by the same 70. The last flag
    // is false, so listeners hear nothing.
    stat.SetFactorMax(2, true, false);
    EXPECT_FLOAT_EQ(stat.currentMaxValue(), 140);
    EXPECT_FLOAT_EQ(stat.currentValue(), 140);
    // Three changes were made, but only the first two asked for the event.
    EXPECT_EQ(changes, 2);
}

TEST(StatTest, ExperienceMovesTheLevelBothWaysAndTakesTheLevelMaximum) {
    // Each level holds its maximum and then the experience it needs: 10 from the start, 20 past
    // 100 and 30 past 250.
    auto definition = Definition(0, 10, {{10, 0}, {20, 100}, {30, 250}});
    game::Stat stat(definition);
    std::vector<std::int32_t> levels;
    auto connection = stat.OnLevelChanged.Connect([&](game::Stat& s) { levels.push_back(s.currentLevelIndex()); });
    // A threshold has to be exceeded: exactly 100 stays on level 0 and 101 reaches level 1.
    // Falling back to 120 returns from level 2 to 1, and the maximum follows down from 30 to 20.
    struct Step {
        float xp;
        std::int32_t level;
        float max;
    } steps[] = {{50, 0, 10}, {100, 0, 10}, {101, 1, 20}, {300, 2, 30}, {120, 1, 20}, {0, 0, 10}};
    // One stat goes through all the steps, so each starts from the level the step before left and
    // their order matters.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.xp);
        stat.SetExperience(step.xp, true);
        EXPECT_EQ(stat.currentLevelIndex(), step.level);
        EXPECT_FLOAT_EQ(stat.currentMaxValue(), step.max);
    }
    // Six steps but four events: 50 and 100 leave the stat on level 0, where it already was.
    EXPECT_EQ(levels, (std::vector<std::int32_t>{1, 2, 1, 0}));
    // Experience far beyond the last threshold gives the last index, not one past it.
    EXPECT_EQ(stat.GetLevelIndexForExperience(1e9f), 2);
}

TEST(StatTest, LevelIndexClampsIntoTheLevels) {
    auto none = Definition(0, 10);
    game::Stat plain(none);
    // The index is clamped between 0 and count - 1, with the lower bound tested first. Without
    // levels the upper bound is -1: asking for -3 stops at the lower bound and gives 0, while 0 is
    // already above -1 and gives -1. With two levels 5 becomes 1.
    struct Case {
        std::int32_t asked, withNone, withTwo;
    } cases[] = {{-3, 0, 0}, {0, -1, 0}, {1, -1, 1}, {5, -1, 1}};
    auto two = Definition(0, 10, {{10, 0}, {20, 5}});
    game::Stat leveled(two);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        plain.SetLevelIndex(c.asked);
        leveled.SetLevelIndex(c.asked);
        EXPECT_EQ(plain.currentLevelIndex(), c.withNone);
        EXPECT_EQ(leveled.currentLevelIndex(), c.withTwo);
    }
    // The last case left the index at -1, which names no level, so the answer is null.
    EXPECT_EQ(plain.currentLevel(), nullptr);
}

TEST(StatTest, ExperienceBackToZeroRaisesNoExperienceEvent) {
    auto definition = Definition(0, 10);
    game::Stat stat(definition);
    int raised = 0;
    auto connection = stat.OnExperienceChanged.Connect([&](game::Stat&) { ++raised; });
    // The negative amount is stored as it is and raises the event. Adding 5 then lands exactly on
    // 0, and that change is silent, so one event is counted in all.
    stat.SetExperience(-5, true);
    stat.IncreaseExperience(5, true);
    EXPECT_FLOAT_EQ(stat.currentExperience(), 0);
    EXPECT_EQ(raised, 1);
}

TEST(StatDecoratorTest, ValueTextsReadAsNumbersOrZero) {
    // The integer reading accepts only a text that is a whole number throughout: 1.5 and 1e2 give
    // 0 there while the float reading takes them. A number too big for 32 bits gives 0 instead of
    // wrapping.
    struct Case {
        const char* text;
        std::int32_t asInt;
        float asFloat;
    } cases[] = {{"10", 10, 10}, {"-3", -3, -3}, {"1.5", 0, 1.5f}, {"1e2", 0, 100},
                 {"+7", 7, 7},   {"abc", 0, 0},  {"", 0, 0},       {"99999999999", 0, 99999999999.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        game::StatDecorator decorator(nullptr, c.text);
        EXPECT_EQ(decorator.intValue(), c.asInt);
        EXPECT_FLOAT_EQ(decorator.floatValue(), c.asFloat);
    }
    game::StatDecorator decorator;
    // The setters write the number back as text into value, in its short form.
    decorator.intValue(-12);
    EXPECT_EQ(decorator.value, "-12");
    decorator.floatValue(0.25f);
    EXPECT_EQ(decorator.value, "0.25");
}

TEST(StatDecoratorTest, EqualityLooksAtIdValueAndEffect) {
    auto hp = Definition(0, 10);
    auto sameId = Definition(5, 50);
    auto other = Definition(0, 10);
    other.ID = 2;
    using E = game::StatDecoratorActionEffect;
    // Two decorators without a stat are equal even though their values differ; the value is
    // compared only when both have one.
    EXPECT_EQ(game::StatDecorator(nullptr, "1"), game::StatDecorator(nullptr, "2"));
    // The stat is compared by ID, not by address or content: the two definitions differ in base
    // and maximum but share ID 1.
    EXPECT_EQ(game::StatDecorator(&hp, "1", E::Add), game::StatDecorator(&sameId, "1", E::Add));
    EXPECT_NE(game::StatDecorator(&hp, "1", E::Add), game::StatDecorator(&hp, "1", E::Restore));
    // Values are compared as text, so 1 and 1.0 differ although they read as the same number.
    EXPECT_NE(game::StatDecorator(&hp, "1"), game::StatDecorator(&hp, "1.0"));
    EXPECT_NE(game::StatDecorator(&hp, "1"), game::StatDecorator(&other, "1"));
    EXPECT_NE(game::StatDecorator(&hp, "1"), game::StatDecorator(nullptr, "1"));
}

// A collection prepared from four definitions, of which two become stats. The database is declared
// before the provider that refers to it, so it is built first and destroyed last.
class StatsCollectionTest : public ::testing::Test {
protected:
    // The base set-up is HP with 50 of 100, and Strength, whose second level needs more than 10
    // experience and raises the maximum from 100 to 200.
    StatsCollectionTest() {
        database.statDefinitions = {Definition(50, 100), Definition(0, 100, {{100, 0}, {200, 10}})};
        database.statDefinitions[1].ID = 2;
        database.statDefinitions[1].StatName = "Strength";
        game::StatDefinition disabled = Definition(0, 1);
        disabled.ID = 3;
        disabled.StatName = "Off";
        disabled.IsEnabled = false;
        // Has a name of its own but keeps the ID 1 from Definition, so it clashes with HP by ID
        // only.
        game::StatDefinition duplicate = Definition(0, 1);
        duplicate.StatName = "HP again";
        database.statDefinitions.push_back(disabled);
        database.statDefinitions.push_back(duplicate);
        stats.dataProviders = {&provider};
        // Runs last, since it builds the stats from the definitions the provider offers at that
        // moment.
        stats.Prepare();
    }
    game::ItemDatabase database;
    game::StatsProvider provider{database};
    game::StatsCollection stats;
};

TEST_F(StatsCollectionTest, PreparesOneStatPerEnabledDefinitionId) {
    ASSERT_EQ(stats.Categories().size(), 1u);
    // Four definitions give two stats: the disabled one is left out, and so is the one whose ID is
    // taken.
    EXPECT_EQ(stats.Categories()[0].second.size(), 2u);
    EXPECT_NE(stats.Get("Vitals", "HP"), nullptr);
    EXPECT_NE(stats.Get(database.statDefinitions[1]), nullptr);
    EXPECT_EQ(stats.Get("Vitals", "Off"), nullptr);
    // The first definition with an ID wins, so the later name cannot be found.
    EXPECT_EQ(stats.Get("Vitals", "HP again"), nullptr);
    EXPECT_EQ(stats.Get("Other", "HP"), nullptr);
    EXPECT_EQ(stats.Get("Vitals", "hp"), nullptr) << "names compare exactly";
}

TEST_F(StatsCollectionTest, DecoratorsActByTheirEffect) {
    using E = game::StatDecoratorActionEffect;
    const game::StatDefinition& hp = database.statDefinitions[0];
    const game::StatDefinition& strength = database.statDefinitions[1];
    // The last three numbers are the expected value, maximum and experience after one decorator
    // has been applied to freshly prepared stats.
    struct Case {
        const char* name;
        const game::StatDefinition* stat;
        E effect;
        const char* value;
        float multiplier;
        float value_, max, xp;
    } cases[] = {
        {"add raises max and value", &hp, E::Add, "10", 1, 60, 110, 0},
        {"add taken off", &hp, E::Add, "10", -1, 40, 90, 0},
        {"restore", &hp, E::Restore, "30", 1, 80, 100, 0},
        {"restore clamps", &hp, E::Restore, "80", 1, 100, 100, 0},
        {"decrease", &hp, E::Decrease, "20", 1, 30, 100, 0},
        {"decrease doubled", &hp, E::Decrease, "20", 2, 10, 100, 0},
        {"experience levels up", &strength, E::AddExperience, "15", 1, 0, 200, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds the stats anew, so every case starts from HP 50 of 100 and no case sees the
        // changes of another.
        stats.Prepare();
        // The decorator's number is multiplied before use: Add 10 with -1 takes both value and
        // maximum down by 10, to 40 and 90, and Decrease 20 with 2 takes off 40 and leaves 10. The
        // 15 experience passes Strength's threshold of 10, so its maximum becomes 200.
        stats.Set(game::StatDecorator(c.stat, c.value, c.effect), c.multiplier, true);
        const game::Stat* stat = stats.Get(*c.stat);
        EXPECT_FLOAT_EQ(stat->currentValue(), c.value_);
        EXPECT_FLOAT_EQ(stat->currentMaxValue(), c.max);
        EXPECT_FLOAT_EQ(stat->currentExperience(), c.xp);
    }
}

TEST_F(StatsCollectionTest, UnknownEffectsAndStatsChangeNothing) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink scope(log);
    const game::StatDefinition& hp = database.statDefinitions[0];
    stats.Set(game::StatDecorator(&hp, "10", static_cast<game::StatDecoratorActionEffect>(9)), 1, true);
    // Shares ID 1 and the category with HP but not the name. HP must stay untouched, so the stat
    // is looked up by category and name and not by ID.
    game::StatDefinition stranger = Definition(0, 1);
    stranger.StatName = "Luck";
    stats.Set(game::StatDecorator(&stranger, "10", game::StatDecoratorActionEffect::Restore), 1, true);
    stats.Set(game::StatDecorator(nullptr, "10"), 1, true);
    EXPECT_FLOAT_EQ(stats.Get(hp)->currentValue(), 50);
    EXPECT_TRUE(log.Contains("Action effect9 not found.", platform::LogLevel::Warning));
    // The one entry is the warning about the effect; a stat the collection lacks and a decorator
    // without a stat are passed over silently.
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(StatsCollectionTest, SetAllAndChangeAllWalkTheDecoratorsInOrder) {
    const game::StatDefinition& hp = database.statDefinitions[0];
    using E = game::StatDecoratorActionEffect;
    std::vector<game::StatDecorator> decorators{{&hp, "20", E::Add}, {&hp, "5", E::Decrease}};
    // Add 20 first gives 70 of 120, then Decrease 5 gives 65; the decrease leaves the maximum
    // alone.
    stats.SetAll(decorators, 1, true);
    EXPECT_FLOAT_EQ(stats.Get(hp)->currentValue(), 65);
    EXPECT_FLOAT_EQ(stats.Get(hp)->currentMaxValue(), 120);
    stats.ChangeAll(decorators, -1, true);  // effects ignored: -20 then -5 on the value
    EXPECT_FLOAT_EQ(stats.Get(hp)->currentValue(), 40);
    EXPECT_FLOAT_EQ(stats.Get(hp)->currentMaxValue(), 120);
}

TEST_F(StatsCollectionTest, ForwardsStatEventsUntilTheStatIsRemoved) {
    std::vector<std::string> seen;
    auto values = stats.OnStatValueChanged.Connect([&](game::Stat& s) { seen.push_back("value " + s.definition().StatName); });
    auto levels = stats.OnStatLevelChanged.Connect([&](game::Stat& s) { seen.push_back("level " + s.definition().StatName); });
    // A second owner, so the stat survives its removal from the collection and can still be
    // changed afterwards.
    std::shared_ptr<game::Stat> kept;
    for (const auto& [category, list] : stats)
        for (const auto& stat : list)
            if (stat->definition().StatName == "Strength") kept = stat;
    // 15 is past the threshold of 10, so the level goes to 1. The maximum rises with it, but the
    // value stays 0 and no value event is heard.
    kept->IncreaseExperience(15, true);
    stats.Get("Vitals", "HP")->ChangeCurrentValueRaw(1, true);
    EXPECT_EQ(seen, (std::vector<std::string>{"level Strength", "value HP"}));

    EXPECT_FALSE(stats.Remove("Vitals", "Nothing"));
    EXPECT_FALSE(stats.Remove("Nowhere", "HP"));
    EXPECT_TRUE(stats.Remove("Vitals", "Strength"));
    seen.clear();
    // The level falls back from 1 to 0, which the collection would have forwarded had it still
    // been listening.
    kept->SetExperience(0, true);
    EXPECT_TRUE(seen.empty()) << "a removed stat lives on, unheard";
    EXPECT_EQ(stats.Get("Vitals", "Strength"), nullptr);
}

TEST_F(StatsCollectionTest, AddingTheSameStatTwiceWarnsAndAddsIt) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink scope(log);
    auto stat = std::make_shared<game::Stat>(database.statDefinitions[0]);
    stats.Add("Extra", stat);
    // The very same object goes in again: a clash of names brings a warning, not a refusal, so the
    // category holds it twice.
    stats.Add("Extra", stat);
    EXPECT_EQ(stats.GetCategory("Extra")->second.size(), 2u);
    EXPECT_TRUE(log.Contains("Stat with same name already exists in this characterUI - HP will still be added.",
                             platform::LogLevel::Warning));
}

// The smallest owner of stats a requirement can be checked against.
class Character : public game::ICharacterStats {
public:
    game::StatsCollection& Stats() override { return stats; }
    const game::StatsCollection& Stats() const override { return stats; }
    game::StatsCollection stats;
};

TEST(StatRequirementTest, ComparesTheValueOrTheLevel) {
    game::ItemDatabase database;
    // All four levels share the maximum 100, so changing the level cannot clamp the value of 0.3
    // that the other cases compare.
    database.statDefinitions = {Definition(0.3f, 100, {{100, 0}, {100, 10}, {100, 20}, {100, 30}})};
    game::StatsProvider provider(database);
    Character character;
    character.stats.dataProviders = {&provider};
    character.stats.Prepare();
    // Index 2 is the third level; requirements count levels from 1, so 3 is met and 4 is not.
    character.stats.Get("Vitals", "HP")->SetLevelIndex(2);
    game::StatDefinition missing = Definition(0, 1);
    missing.StatName = "Luck";

    using K = game::StatRequirementKind;
    using F = game::StatRequirementFilter;
    // For CurrentValue the required number is compared with the stat's value, for Level with the
    // level index plus one.
    struct Case {
        const char* name;
        const game::StatDefinition* stat;
        K kind;
        F filter;
        float required;
        bool met;
    } cases[] = {
        {"approximately equal", &database.statDefinitions[0], K::CurrentValue, F::Equal, 0.1f + 0.2f, true},
        {"not equal of equal", &database.statDefinitions[0], K::CurrentValue, F::NotEqual, 0.1f + 0.2f, false},
        {"clearly different", &database.statDefinitions[0], K::CurrentValue, F::Equal, 0.31f, false},
        {"at least", &database.statDefinitions[0], K::CurrentValue, F::GreaterThanOrEqual, 0.3f, true},
        {"at most", &database.statDefinitions[0], K::CurrentValue, F::LessThanOrEqual, 0.2f, false},
        {"level index 2 is level 3", &database.statDefinitions[0], K::Level, F::GreaterThanOrEqual, 3, true},
        {"level 4 not reached", &database.statDefinitions[0], K::Level, F::GreaterThanOrEqual, 4, false},
        {"unknown filter", &database.statDefinitions[0], K::CurrentValue, static_cast<F>(9), 0, false},
    };
    // The comparisons allow for float rounding in equality, yet 0.31 still differs from 0.3. An
    // unknown filter is simply not met, even with a required value of 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::StatRequirement requirement;
        requirement.stat = c.stat;
        requirement.statRequirementKind = c.kind;
        requirement.filterType = c.filter;
        requirement.statValue = c.required;
        EXPECT_EQ(requirement.CanUse(character), c.met);
    }
    // NotEqual is the telling one: a missing stat does not count as being different from the
    // number, so the requirement still fails.
    for (F filter : {F::Equal, F::NotEqual, F::GreaterThanOrEqual, F::LessThanOrEqual}) {
        game::StatRequirement requirement;
        requirement.stat = &missing;
        requirement.filterType = filter;
        EXPECT_FALSE(requirement.CanUse(character)) << "a stat the character lacks is never met";
    }
    game::StatRequirement badKind;
    badKind.stat = &database.statDefinitions[0];
    // An unknown kind throws, unlike an unknown filter, which answers false. The stat is one the
    // character has, so the check gets as far as the kind.
    badKind.statRequirementKind = static_cast<K>(5);
    EXPECT_THROW(badKind.CanUse(character), platform::ArgumentError);
}

}  // namespace
}  // namespace itemstest
