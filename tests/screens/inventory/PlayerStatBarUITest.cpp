// The player stat bars: following the current player and only its stat,
// moving along the curve to a new value and landing on it, and the level
// bar's requirements, percent and empty level spans.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/items/InventoryPlayer.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/general/Player.h"
#include "ui/general/PlayerManager.h"
#include "ui/general/UiTypes.h"
#include "screens/inventory/InventoryUiTypes.h"
#include "screens/inventory/stats/PlayerStatBarUI.h"
#include "screens/inventory/stats/PlayerStatIconBarUI.h"
#include "screens/inventory/stats/PlayerStatLevelBarUI.h"

namespace inventoryuitest {
namespace {

using game::inventory::PlayerStatBarUI;
using game::inventory::PlayerStatLevelBarUI;
using platform::GameObject;

// Puts stat bars and players with an HP stat into a bare UI world, changes the stats and reads the
// bar's text back. A bar finds its stat through the current player: switching a hero on makes it
// current, and a listening bar lets the old stat go and follows the new one. Value changes are
// painted at once or, with interpolation, over several frames. The level bar is tested without
// players, by handing stats straight to Repaint. MakeBar returns its bar inactive, so that a test
// can set its options before switching it on.
class PlayerStatBarUITest : public platform::testing::UiTestWorld {
protected:
    PlayerStatBarUITest() {
        // Both registrations come before the first AddComponent, so the component types are known
        // by the time objects are built from them.
        game::general::RegisterUiComponents();
        game::inventory::RegisterInventoryUiComponents();
        manager = &GameObject::Create("Managers").AddComponent<game::general::PlayerManager>();
        hp.StatName = "HP";
        hp.Category = "Life";
        hp.MaxValue = 100;
        hp.BaseValue = 100;
    }

    struct Hero {
        game::general::Player* player = nullptr;
        game::Stat* stat = nullptr;
    };
    // A player whose inventory side has an "HP" stat of the given value; it becomes the current player.
    Hero MakeHero(const std::string& name, float value) {
        GameObject& object = GameObject::Create(name);
        // The hero stays inactive until its stat is in place, because switching it on makes it the
        // current player and a listening bar reads the stat straight away.
        object.SetActive(false);
        auto& inventory = object.AddComponent<game::InventoryPlayer>();
        inventory.keepAcrossScenes = false;
        Hero hero;
        hero.player = &object.AddComponent<game::general::Player>();
        auto stat = std::make_shared<game::Stat>(hp);
        // Nobody listens to the stat yet, so the flag is false; the tests pass true for changes
        // the bar should hear.
        stat->SetCurrentValueRaw(value, false);
        inventory.Stats().Add("Life", stat);
        // This plain pointer does not own the stat. It is good only while the hero's stats hold
        // it, so it must not be used once the hero is destroyed.
        hero.stat = stat.get();
        object.SetActive(true);
        return hero;
    }

    template <class T = PlayerStatBarUI>
    T& MakeBar() {
        platform::RectTransform& rect = MakeRect("Bar", {0, 0}, {300, 30});
        GameObject& object = rect.GetGameObject();
        object.SetActive(false);
        T& bar = object.AddComponent<T>();
        // Category and name must match what MakeHero files the stat under, "Life" and "HP", or the
        // bar would not find it.
        bar.statReference = {"Life", "HP"};
        bar.valueBar.text = &MakeRect("Value", {0, 0}, {300, 30}, &rect.GetTransform()).GetGameObject().AddComponent<platform::Text>();
        bar.valueBar.roundToDecimals = 0;
        bar.statName = &MakeRect("Name", {0, 0}, {300, 30}, &rect.GetTransform()).GetGameObject().AddComponent<platform::Text>();
        return bar;
    }
    static std::string Shown(const PlayerStatBarUI& bar) { return bar.valueBar.text.Get()->GetText(); }

    game::general::PlayerManager* manager = nullptr;
    game::StatDefinition hp;
};

TEST_F(PlayerStatBarUITest, TheBarFollowsTheCurrentPlayersStatAndOnlyIt) {
    Hero first = MakeHero("First", 40);
    PlayerStatBarUI& bar = MakeBar();
    bar.GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(Shown(bar), "40/100") << "the current player when the bar starts";
    EXPECT_EQ(bar.CurrentPlayer(), first.player);

    Hero second = MakeHero("Second", 70);
    // There is no Step before this check: the bar repaints while MakeHero is switching the new
    // hero on.
    EXPECT_EQ(Shown(bar), "70/100") << "a new player is shown at once";
    first.stat->SetCurrentValueRaw(10, true);
    EXPECT_EQ(Shown(bar), "70/100") << "the old player's stat is let go";
    second.stat->SetCurrentValueRaw(55, true);
    EXPECT_EQ(Shown(bar), "55/100");

    platform::Destroy(second.player->GetGameObject());
    // The frame lets the destruction take effect before the bar is checked.
    Step();
    EXPECT_EQ(bar.CurrentStat(), nullptr) << "the player went; so did its stat";
    first.stat->SetCurrentValueRaw(20, true);
    // The bar does not fall back to the first player. It keeps its last text, 55/100, although the
    // first stat has just changed to 20.
    EXPECT_EQ(Shown(bar), "55/100");

    platform::Destroy(bar.GetGameObject());
    Step();
    // Each of these two calls would run into the destroyed bar if it were still connected. There
    // is no text left to compare, so the test passes by getting through them.
    manager->SetCurrentPlayer(first.player);
    first.stat->SetCurrentValueRaw(30, true);
    SUCCEED() << "neither the manager nor the stat reaches the destroyed bar";
}

TEST_F(PlayerStatBarUITest, WithoutListeningToPlayerChangesTheBarKeepsItsFirstPlayer) {
    Hero first = MakeHero("First", 40);
    PlayerStatBarUI& bar = MakeBar();
    bar.listenToPlayerChanged = false;
    // The first hero has to exist by now, since a bar that ignores player changes takes its player
    // only when it starts.
    bar.GetGameObject().SetActive(true);
    Step();
    MakeHero("Second", 70);
    EXPECT_EQ(Shown(bar), "40/100");
    // Only the change of player is ignored; new values of the stat it already follows still
    // arrive.
    first.stat->SetCurrentValueRaw(45, true);
    EXPECT_EQ(Shown(bar), "45/100");
}

TEST_F(PlayerStatBarUITest, TheInterpolatedBarMovesAlongTheCurveAndLandsOnTheValue) {
    Hero hero = MakeHero("Hero", 40);
    PlayerStatBarUI& bar = MakeBar();
    bar.interpolate = true;
    bar.speed = 2;
    // Two decimals keep the values between 40 and 80 distinct from frame to frame. They are a
    // limit and not a fixed width, as the "20/100" at the end shows.
    bar.valueBar.roundToDecimals = 2;
    // Starting at the stat's own value leaves the bar no distance to cover, and the 60 frames
    // below let any opening movement end before the value changes.
    bar.shownValue = 40;
    bar.GetGameObject().SetActive(true);
    Step(60);
    hero.stat->SetCurrentValueRaw(80, true);
    EXPECT_TRUE(bar.IsAnimating());
    EXPECT_FLOAT_EQ(bar.targetValue, 80);
    std::vector<float> seen;
    // The limit of 120 frames ends the loop even if the animation never does; the check after it
    // then fails instead of the test hanging.
    for (int frame = 0; frame < 120 && bar.IsAnimating(); ++frame) {
        Step();
        // The text reads like "57.25/100", and stof stops at the slash, which leaves just the
        // shown value.
        seen.push_back(std::stof(Shown(bar)));
    }
    EXPECT_FALSE(bar.IsAnimating()) << "half a second at speed 2";
    ASSERT_GT(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen.back(), 80) << "the last frame shows the value itself";
    EXPECT_FLOAT_EQ(bar.shownValue, 80);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "the ease-in-out curve only rises";
    EXPECT_GT(seen[seen.size() / 2], 40);
    EXPECT_LT(seen[seen.size() / 2], 80);

    bar.GetGameObject().SetActive(false);
    // The inactive bar still hears its stat, but with no frames of its own to move in it jumps
    // from 80 to 20.
    hero.stat->SetCurrentValueRaw(20, true);
    EXPECT_FALSE(bar.IsAnimating()) << "an inactive bar is repainted at once";
    EXPECT_EQ(Shown(bar), "20/100");
}

TEST_F(PlayerStatBarUITest, TheIconBarShowsTheStatsIcon) {
    MakeHero("Hero", 40);
    auto& bar = MakeBar<game::inventory::PlayerStatIconBarUI>();
    bar.icon = &MakeImage("Icon", {0, 0}, {30, 30}, &bar.GetTransform());
    bar.GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(Shown(bar), "40/100");
    // The fixture's HP definition is given no icon, so the image must end up without a sprite.
    EXPECT_EQ(bar.icon.Get()->sprite, nullptr) << "a stat without an icon clears it";
}

TEST_F(PlayerStatBarUITest, TheLevelBarCountsExperienceTowardsTheNextLevel) {
    game::StatDefinition experience;
    experience.StatName = "Experience";
    // The second number of a level is the experience it requires, here 0, 100 and 250.
    experience.Levels = {{0, 0}, {0, 100}, {0, 250}};
    game::StatDefinition flat;
    flat.StatName = "Flat";
    auto& bar = MakeBar<PlayerStatLevelBarUI>();
    bar.percentText = &MakeRect("Percent", {0, 0}, {100, 30}, &bar.GetTransform()).GetGameObject().AddComponent<platform::Text>();
    bar.percentFormat = "{0:P0}";
    bar.listenToPlayerChanged = false;
    bar.GetGameObject().SetActive(true);
    Step();

    struct Case {
        const game::StatDefinition* definition;
        float experience;
        std::int32_t level;
        const char* bar;
        const char* percent;
    };
    // The text shows the experience against the next level's requirement, but the percent covers
    // only the span of the current level. At level 1, 175 gives (175 - 100) / (250 - 100) = 50 %,
    // and exactly 100 gives 0 / 150 = 0 %.
    const Case cases[] = {
        {&experience, 50, 0, "50/100", "50 %"},
        {&experience, 175, 1, "175/250", "50 %"},
        {&experience, 100, 1, "100/250", "0 %"},
        // The last level: the next requirement is its own, the span empty.
        {&experience, 300, 2, "300/250", "0 %"},
    };
    for (const Case& c : cases) {
        game::Stat stat(*c.definition);
        stat.SetExperience(c.experience, false);
        stat.SetLevel(c.level, false, false);
        bar.Repaint(stat);
        EXPECT_EQ(Shown(bar), c.bar) << c.experience;
        EXPECT_EQ(bar.percentText.Get()->GetText(), c.percent) << c.experience;
        // On the last level the span is 250 - 250 = 0, and dividing by it would give no usable
        // number, so that case has to be caught before the division.
        EXPECT_FALSE(std::isnan(PlayerStatLevelBarUI::Progress(stat)));
    }
    game::Stat noLevels(flat);
    // The marker text shows that Repaint leaves the label alone; an empty label could not be told
    // from one that had been cleared.
    bar.percentText.Get()->SetText("kept");
    bar.Repaint(noLevels);
    EXPECT_EQ(PlayerStatLevelBarUI::NextRequirement(noLevels), 0);
    EXPECT_EQ(bar.percentText.Get()->GetText(), "kept") << "without a level the percent is not shown";
}

}  // namespace
}  // namespace inventoryuitest
