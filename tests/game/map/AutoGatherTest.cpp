// Gathering a site of the shipped world map from afar: the draws of the
// generator, paying and collecting into the mail with experience, the button
// state of a tapped site, the cache of what a site gives, the checks of the
// tables at load, and the waiting result that a restart finds again.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/map/autogather/AutoGatherGenerator.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Random.h"
#include "tests/game/map/AutoGatherWorld.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

using game::AutoGatherCellGeneratorConfig;
using game::AutoGatherConfig;
using game::AutoGatherItemGeneratorConfig;

// The row type holds the maximum before the minimum, while this helper takes them the other way
// round; swapping them here would turn 2..5 into 5..2.
AutoGatherItemGeneratorConfig ItemRow(std::int32_t id, std::int32_t min, std::int32_t max, float weight = 1) {
    return {"Drop", id, max, min, 1, 1, weight};
}

// Keeps the order of the draws and any repeats, so the tests can look for both.
std::vector<std::int32_t> Ids(const std::vector<game::AutoGatherItemPtr>& items) {
    std::vector<std::int32_t> ids;
    for (const auto& item : items) ids.push_back(item->ItemId());
    return ids;
}

// Every test here gets a freshly opened map on its own empty folder. TearDown fails on any error
// left in the log, so a test that provokes errors on purpose has to check them and then clear the
// log.
class ShippedAutoGather : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(map_.Opened()); }
    void TearDown() override { ExpectNoErrors(map_.Game().log); }

    // The folder is declared before the map because members are destroyed in reverse order: the
    // map has to close while its folder still exists.
    platform::testing::TemporaryFolder data_;
    AutoGatherMap map_{data_.Path()};
};

TEST_F(ShippedAutoGather, TheGeneratorDrawsEachRowAtMostOnceWithCountsFromItsRange) {
    platform::RandomSource seeded(173);
    // The generator takes no source as an argument, so its draws are made repeatable by setting
    // the current source for this scope.
    platform::ScopedRandomSource scope(seeded);
    game::AutoGatherGenerator generator;
    // A single cell row leaves no choice: every Generate call with it makes three draws.
    const std::vector<AutoGatherCellGeneratorConfig> three{{"Drop", 3, 1}};
    struct Case {
        const char* name;
        std::vector<AutoGatherItemGeneratorConfig> rows;
        std::size_t items;
    };
    // The number of items is the smaller of the draws and the rows that can be drawn. A row of
    // weight 0 can never be drawn, so two such rows give nothing.
    const std::vector<Case> cases{
        {"three rows for three draws", {ItemRow(21, 1, 1), ItemRow(22, 1, 1), ItemRow(23, 1, 1)}, 3},
        {"two rows for three draws", {ItemRow(21, 1, 1), ItemRow(22, 1, 1)}, 2},
        {"all weights 0", {ItemRow(21, 1, 1, 0), ItemRow(22, 1, 1, 0)}, 0},
        {"no rows", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 20; ++round) {
            const auto& made = generator.Generate(c.rows, three, {});
            ASSERT_EQ(made.size(), c.items);
            std::vector<std::int32_t> ids = Ids(made);
            std::sort(ids.begin(), ids.end());
            // adjacent_find sees only neighbours, which is why the ids are sorted first.
            EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a row drawn twice";
            for (const auto& item : made) {
                EXPECT_NE(item->Item(), nullptr);
                // Equal bounds would be an empty range if the maximum were simply left out, so
                // this case has to give the minimum.
                EXPECT_EQ(item->Count(), 1) << "1..1 gives 1";
                EXPECT_TRUE(item->IsChecked());
            }
        }
    }
    // Counts 2..5 (the maximum excluded) give 2, 3 and 4.
    std::set<std::int32_t> counts;
    // One row can be drawn once per round, so each round adds one count. After 200 rounds the
    // chance that one of the three values never came up is negligible.
    for (int round = 0; round < 200; ++round)
        for (const auto& item : generator.Generate({ItemRow(21, 2, 5)}, three, {})) counts.insert(item->Count());
    EXPECT_EQ(counts, (std::set<std::int32_t>{2, 3, 4}));
    // Cell rows (1 draw, weight 1) and (3 draws, weight 3): one draw about a quarter of the time.
    const std::vector<AutoGatherCellGeneratorConfig> cells{{"Drop", 1, 1}, {"Drop", 3, 3}};
    int ones = 0;
    int threes = 0;
    // The weights 1 and 3 give 1 / (1 + 3) = 0.25 for one draw. Over 2000 rounds the standard
    // deviation is about 0.01, so the tolerance of 0.04 leaves four of them on each side.
    for (int round = 0; round < 2000; ++round) {
        const int n = generator.DrawCount(cells);
        ASSERT_TRUE(n == 1 || n == 3) << n;
        (n == 1 ? ones : threes)++;
    }
    EXPECT_NEAR(ones / 2000.0, 0.25, 0.04);
    EXPECT_EQ(generator.DrawCount({}), 0) << "no cell rows, no draws";
}

TEST_F(ShippedAutoGather, ADrawOfAnItemTheCatalogueLacksIsSkippedAndNamed) {
    game::AutoGatherGenerator generator;
    // Two draws from two rows take both, whatever the order, so the missing item is certain to be
    // met and no seed is needed.
    const auto& made = generator.Generate({ItemRow(999999, 1, 1), ItemRow(21, 1, 1)}, {{"Drop", 2, 1}}, {});
    EXPECT_EQ(Ids(made), std::vector<std::int32_t>{21}) << "never an entity without an item";
    EXPECT_TRUE(map_.Game().log.Contains("[AutoGather] No item 999999 in the catalogue"));
    // The message was expected; left in the log it would fail TearDown.
    map_.Game().log.Clear();
}

// Each case rewrites the old mill's rows so that the outcome is known, gathers, unticks some items
// and collects. What the mail and the experience should hold is worked out from the waiting result
// before the collect, because afterwards there is no result to read.
TEST_F(ShippedAutoGather, AGatheringIsPaidAndItsTickedItemsReachTheMailWithTheExperience) {
    struct Case {
        const char* name;
        std::int32_t experienceMin, experienceMax;
        std::int32_t provisions;
        std::int32_t untick;
        std::int32_t experience;  // -1: any of the range
    };
    // The maximum is left out unless it equals the minimum: 10..10 gives 10, while 5..9 gives 5 to
    // 8.
    const std::vector<Case> cases{
        {"experience 10..10, provisions exactly enough", 10, 10, 2, 0, 10},
        {"experience 0..0 adds none", 0, 0, 5, 0, 0},
        {"two of five unticked", 5, 9, 4, 2, -1},
    };
    // The old mill can be gathered from level 2 on, so level 3 keeps the level out of these cases.
    AutoGatherMap::SetLevel(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // OldMill gathers five draws from five rows of items in this case.
        game::AutoGatherModel& model = *map_.model;
        // The name is copied because it is compared with the rows while the tables are being
        // changed.
        const std::string drop = model.FindConfig("OldMill")->DropName;
        for (auto& row : model.Configs)
            if (row.LocationName == "OldMill") {
                row.ExperienceMin = c.experienceMin;
                row.ExperienceMax = c.experienceMax;
                row.CountProvision = 2;
            }
        // The shipped cell rows have to go first, or one of them could be chosen and change the
        // number of draws.
        std::erase_if(model.CellRows, [&](const auto& row) { return row.DropName == drop; });
        model.CellRows.push_back({drop, 5, 1});
        // In the item rows the field LocationName holds the name of the drop list, so it is
        // compared with `drop` and not with the site.
        std::erase_if(model.ItemRows, [&](const auto& row) { return row.LocationName == drop; });
        // Five draws from these five rows give each item once. With maximum 4 and minimum 3, each
        // count is 3.
        for (std::int32_t id : {21, 22, 23, 24, 25}) model.ItemRows.push_back({drop, id, 4, 3, 1, 1, 1});
        // Gather works on the tapped site, so the tap comes before it in every case.
        map_.Tap("OldMill");
        AutoGatherMap::SetProvisions(c.provisions);
        const auto mailBefore = map_.Mail();
        const std::int64_t experienceBefore = AutoGatherMap::TotalExperience();
        // Counted before the gathering so that the five item objects can be seen to appear with
        // the result and go away with the collect.
        const std::size_t liveBefore = game::ItemWorld::Current()->LiveCount();
        map_.events.lines.clear();

        map_.controller->Gather();
        const game::IAutoGatherRewardEntity* reward = map_.controller->Pending();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(AutoGatherMap::Provisions(), c.provisions - 2);
        ASSERT_EQ(reward->Items().size(), 5u);
        EXPECT_EQ(game::ItemWorld::Current()->LiveCount(), liveBefore + 5);
        if (c.experience >= 0) {
            EXPECT_EQ(reward->Experience(), c.experience);
        } else {
            // The upper bound is strict, as 9 itself is never given.
            EXPECT_TRUE(reward->Experience() >= 5 && reward->Experience() < 9) << reward->Experience();
        }
        // Items start ticked, so one toggle unticks them. Case three unticks the first two and
        // leaves three to be mailed.
        for (std::int32_t i = 0; i < c.untick; ++i) reward->Items()[i]->Toggle();
        // Copied now, since `reward` is not valid to read once it has been collected.
        const std::int32_t experience = reward->Experience();
        // Starting from the mail as it was makes the check hold over all cases, which share one
        // mail.
        std::map<std::int32_t, std::int64_t> expected = mailBefore;
        for (std::size_t i = c.untick; i < reward->Items().size(); ++i)
            expected[reward->Items()[i]->ItemId()] += reward->Items()[i]->Count();

        map_.controller->Collect();
        EXPECT_EQ(map_.controller->Pending(), nullptr);
        EXPECT_EQ(map_.Mail(), expected);
        // The experience is paid in full however many items were unticked.
        EXPECT_EQ(AutoGatherMap::TotalExperience(), experienceBefore + experience);
        EXPECT_EQ(game::ItemWorld::Current()->LiveCount(), liveBefore) << "the result's item objects are released";
        ASSERT_FALSE(map_.events.lines.empty());
        // The events start with the payment and end with the receipt, which names unticked before
        // ticked items: "2/3" in the third case.
        EXPECT_EQ(map_.events.lines.front(), "Used OldMill");
        EXPECT_EQ(map_.events.lines.back(), "Received OldMill " + std::to_string(c.untick) + "/" +
                                                std::to_string(5 - c.untick));
        // Each unticked item reports itself once, at the toggle.
        EXPECT_EQ(std::count_if(map_.events.lines.begin(), map_.events.lines.end(),
                                [](const std::string& l) { return l.rfind("Unchecked", 0) == 0; }),
                  c.untick);
        // An empty record matters as well as an empty Pending: a result still on record would come
        // back after a restart.
        EXPECT_FALSE(map_.controller->Record()->Pending()) << "nothing left to save";
    }
    // Too few provisions: the provisions shop opens, nothing is spent or drawn.
    AutoGatherMap::SetProvisions(1);
    map_.events.lines.clear();
    // The earlier cases wrote to the same log, so it is emptied to make the messages found below
    // come from this gathering.
    map_.Game().log.Clear();
    map_.controller->Gather();
    EXPECT_TRUE(map_.Game().log.Contains(" window opened \"")) << "the provisions shop";
    // One provision is there and the site asks for two, the price set by the last case. The one
    // must still be there afterwards.
    EXPECT_EQ(AutoGatherMap::Provisions(), 1);
    EXPECT_EQ(map_.controller->Pending(), nullptr);
    EXPECT_TRUE(map_.events.lines.empty());
    EXPECT_TRUE(map_.Game().log.Contains("[AutoGather] Too few provisions at OldMill: 1 of 2"));
}

// The button state and the item list are separate answers: PineHollow has a list of what it gives
// although its button is not active, and OldMill's button is active although the level is too low.
TEST_F(ShippedAutoGather, ATappedSiteFillsTheButtonStateAndTheCacheOfWhatItGives) {
    AutoGatherMap::SetLevel(1);
    struct Case {
        const char* site;
        bool hasButtons, active, levelEnough;
        bool hasItems;
    };
    // OldMill's way is open at level 1 but it gathers from level 2; PineHollow
    // shows its level window (not the way) at level 1; SurvivorShack has no rows.
    const std::vector<Case> cases{
        {"OldMill", true, true, false, true},
        {"PineHollow", true, false, false, true},
        {"SurvivorShack", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        map_.Tap(c.site);
        const game::IAutoGatherButtonsEntity* buttons = map_.controller->Buttons();
        // A mismatch ends the test here, so the block below runs only for a site that is meant to
        // have buttons.
        ASSERT_EQ(buttons != nullptr, c.hasButtons);
        if (buttons) {
            EXPECT_EQ(buttons->IsActive(), c.active);
            EXPECT_EQ(buttons->IsLevelEnough(), c.levelEnough);
            EXPECT_EQ(buttons->Config().LocationName, c.site);
        }
        EXPECT_EQ(map_.allItems->Items() != nullptr, c.hasItems);
        // This holds for SurvivorShack too: having nothing to give is an answer that is remembered
        // like any other.
        EXPECT_TRUE(map_.allItems->IsCached(c.site));
    }
    AutoGatherMap::SetLevel(2);
    // The site is tapped again so that the button state is filled with the new level.
    map_.Tap("OldMill");
    EXPECT_TRUE(map_.controller->Buttons()->IsLevelEnough()) << "level 2 is enough for the old mill";
    // A site without rows stays none, from the cache, even once rows appear.
    map_.allItems->GetModel()->Rows.push_back({"SurvivorShack", 21, 1});
    map_.Tap("SurvivorShack");
    EXPECT_EQ(map_.allItems->Items(), nullptr);
}

// The first half walks over the shipped rows and checks that names and item ids lead somewhere and
// that numbers stay in their ranges. The second half replaces the tables with a few bad rows and
// checks both the messages and the repaired rows.
TEST_F(ShippedAutoGather, TheShippedTablesLoadCleanAndBadRowsAreNamedAtLoad) {
    game::AutoGatherModel& model = *map_.model;
    ASSERT_GE(model.Configs.size(), 5u);
    for (const AutoGatherConfig& row : model.Configs) {
        SCOPED_TRACE(row.LocationName);
        EXPECT_NE(map_.map->FindLocation(row.LocationName), nullptr);
        EXPECT_TRUE(row.Lvl >= 2 && row.Lvl <= 12);
        EXPECT_TRUE(row.CountProvision >= 2 && row.CountProvision <= 6);
        // Cell rows and item rows are both looked up by the drop list's name, not by the site's.
        const auto cells = model.CellConfigs(row.DropName);
        EXPECT_TRUE(cells.size() == 2 || cells.size() == 3) << cells.size();
        const auto items = model.ItemConfigs(row.DropName);
        EXPECT_TRUE(items.size() >= 4 && items.size() <= 8) << items.size();
        for (const auto& item : items)
            EXPECT_NE(game::ItemController::Controller()->TryGetItemConfig(item.ItemId), nullptr) << item.ItemId;
        map_.Tap(row.LocationName);
        // The list is dereferenced in the next line, so a site without one has to end the test
        // here.
        ASSERT_TRUE(map_.allItems->HasItems());
        for (const auto& item : *map_.allItems->Items()) EXPECT_NE(map_.allItems->GetItem(item.ItemId), nullptr);
    }
    // Row 1 repeats a site, and row 2 has a minimum of 30 over a maximum of 5 and a drop list "B"
    // without item rows. One cell row and one item row have negative weights.
    model.Configs = {{"OldMill", 2, 2, 10, 20, "A"}, {"OldMill", 3, 3, 0, 0, "B"}, {"TimberYard", 2, 2, 30, 5, "B"}};
    model.CellRows = {{"A", 2, -1}, {"B", 2, 1}};
    model.ItemRows = {{"A", 21, 2, 1, 1, 1, 1}, {"A", 22, 2, 1, 1, 1, -2.5f}};
    map_.Game().log.Clear();
    // The check reports the bad rows and also changes the tables: it drops the repeated site,
    // raises the low maximum and sets negative weights to 0.
    model.CheckRows();
    // The messages come table by table, and their row numbers count the rows as they were before
    // any was dropped: TimberYard is row 2 here but second of two afterwards. Row 1 names drop
    // list "B" as well, yet only the kept row 2 is reported for it.
    const std::vector<std::string> expected{
        "[AutoGather] AutoGatherConfig row 1, field LocationName: \"OldMill\" stands again; its first row is kept",
        "[AutoGather] AutoGatherConfig row 2, field ExperienceMax: 5 is below ExperienceMin 30; "
        "it reads as the minimum",
        "[AutoGather] AutoGatherConfig row 2, field DropName: drop list \"B\" has no "
        "AutoGatherItemGeneratorConfig rows; its gatherings give experience only",
        "[AutoGather] AutoGatherCellGeneratorConfig row 0, field Weight: negative weight",
        "[AutoGather] AutoGatherItemGeneratorConfig row 1, field Weight: negative weight",
    };
    // The exact number matters as much as the texts, since a further message would mean that a
    // good row was reported. It also keeps the loop below inside the log.
    ASSERT_EQ(map_.Game().log.Errors().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(map_.Game().log.Errors()[i].message.find(expected[i]), std::string::npos)
            << map_.Game().log.Errors()[i].message;
    ASSERT_EQ(model.Configs.size(), 2u);
    EXPECT_EQ(model.FindConfig("OldMill")->DropName, "A") << "the first row is kept";
    // 5 was below the minimum of 30 and now reads 30.
    EXPECT_EQ(model.FindConfig("TimberYard")->ExperienceMax, 30);
    EXPECT_EQ(model.CellRows[0].Weight, 0);
    EXPECT_EQ(model.ItemRows[1].Weight, 0);
    // All five errors were expected and checked, so they must not reach TearDown.
    map_.Game().log.Clear();
    // An ExperienceMax read as the minimum gives exactly the minimum.
    AutoGatherMap::SetLevel(3);
    AutoGatherMap::SetProvisions(5);
    map_.Tap("TimberYard");
    map_.controller->Gather();
    ASSERT_NE(map_.controller->Pending(), nullptr);
    // Minimum and maximum are both 30 after the check, so no seed is needed to know the result.
    EXPECT_EQ(map_.controller->Pending()->Experience(), 30);
    // The gathering still counts as paid and waits to be collected, with its experience alone.
    EXPECT_TRUE(map_.controller->Pending()->Items().empty()) << "a drop list without item rows gives none";
}

// Two maps are opened one after the other on one folder. The first ends with an unticked item and
// an uncollected result; the second has to find both, show the result only at its own site, and
// collect it before paying for another.
TEST(AutoGatherRestart, AWaitingResultIsSavedWithItsTicksShownAgainAndCollectedBeforeTheNext) {
    platform::testing::TemporaryFolder data;
    // These values stand outside the first block because the map and its result end there, and the
    // second map is compared with them.
    std::vector<std::pair<std::int32_t, std::int32_t>> kept;  // ticked (id, count)
    std::int32_t experience = 0;
    std::map<std::int32_t, std::int64_t> mailBefore;
    std::int64_t experienceBefore = 0;
    {
        AutoGatherMap map(data.Path());
        ASSERT_TRUE(map.Opened());
        AutoGatherMap::SetLevel(3);
        AutoGatherMap::SetProvisions(5);
        mailBefore = map.Mail();
        experienceBefore = AutoGatherMap::TotalExperience();
        map.Tap("OldMill");
        map.controller->Gather();
        const auto* reward = map.controller->Pending();
        ASSERT_NE(reward, nullptr);
        // Two items are the least that leave one unticked and one ticked.
        ASSERT_GE(reward->Items().size(), 2u);
        // Only the first item is unticked, so everything from index 1 on belongs in `kept`.
        reward->Items()[0]->Toggle();
        for (std::size_t i = 1; i < reward->Items().size(); ++i)
            kept.emplace_back(reward->Items()[i]->ItemId(), reward->Items()[i]->Count());
        experience = reward->Experience();
        ExpectNoErrors(map.Game().log);
    }  // a quit: a save point
    AutoGatherMap map(data.Path());
    ASSERT_TRUE(map.Opened());
    // 5 less the price of 2. A result saved without its payment would show 5 here.
    EXPECT_EQ(AutoGatherMap::Provisions(), 3) << "the provisions were saved with the result";
    const auto* reward = map.controller->Pending();
    ASSERT_NE(reward, nullptr) << "the paid result came back";
    EXPECT_EQ(reward->Experience(), experience);
    // The unticked item is saved as well, hence one more than `kept`.
    ASSERT_EQ(reward->Items().size(), kept.size() + 1);
    EXPECT_FALSE(reward->Items()[0]->IsChecked()) << "with its ticks";
    std::vector<game::IAutoGatherRewardEntity const*> shown;
    // Connected after the map has opened, so just the taps below are recorded. The pointers are
    // stored to tell whether the very same result is shown.
    auto connection = map.controller->RewardReady.Connect(
        [&](const game::IAutoGatherRewardEntity& r) { shown.push_back(&r); });
    // Another site comes first: had the old mill been tapped before, its showing would hide a
    // wrong one here.
    map.Tap("TimberYard");
    map.Step(2);
    EXPECT_TRUE(shown.empty()) << "another site's popup does not show it";
    map.Tap("OldMill");
    map.Step(2);
    ASSERT_EQ(shown.size(), 1u) << "its own site's popup shows it again";
    EXPECT_EQ(shown[0], reward);
    // A new gathering first collects the waiting one, so nothing paid is lost.
    map.events.lines.clear();
    map.controller->Gather();
    ASSERT_GE(map.events.lines.size(), 2u);
    // One unticked item before the ticked ones, and the receipt stands ahead of the new payment.
    EXPECT_EQ(map.events.lines[0], "Received OldMill 1/" + std::to_string(kept.size()));
    EXPECT_EQ(map.events.lines[1], "Used OldMill");
    // 3 less 2: collecting the waiting result costs nothing, only the new gathering does.
    EXPECT_EQ(AutoGatherMap::Provisions(), 1);
    // Only the first result is expected in the mail, because the new one is still waiting.
    std::map<std::int32_t, std::int64_t> expected = mailBefore;
    for (const auto& [id, count] : kept) expected[id] += count;
    EXPECT_EQ(map.Mail(), expected);
    EXPECT_EQ(AutoGatherMap::TotalExperience(), experienceBefore + experience);
    ExpectNoErrors(map.Game().log);
}

// The same process leaves the map scene and returns twice: once after a result was saved and then
// collected, and once with a result still waiting. The first must not come back and the second
// must not be lost.
TEST(AutoGatherRestart, LeavingTheMapAndComingBackNeitherLosesNorRepeatsAResult) {
    platform::testing::TemporaryFolder data;
    AutoGatherMap map(data.Path());
    ASSERT_TRUE(map.Opened());
    AutoGatherMap::SetLevel(3);
    AutoGatherMap::SetProvisions(6);
    // Goes home and back, waiting at each end until the scene is really there. The limits keep a
    // scene that never arrives from hanging the test.
    auto backToTheMap = [&] {
        platform::SceneManager::LoadScene("HomeLocation");
        map.Game().Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; },
                                     120);
        map.Step(5);
        Manager().Bus()->Publish(game::SceneLoadRequest("Locations"));
        map.Game().Engine().RunUntil(
            [] {
                // Finding the hub is not enough; it must have started, and the gathering
                // controller must exist too, before either is used.
                auto* hub = platform::FindObjectOfType<game::MapController>();
                return hub && hub->IsStarted() && platform::FindObjectOfType<game::AutoGatherController>();
            },
            150);
        map.Step(3);
        // The pointers held so far belong to the scene that was left, so all three are looked up
        // again before the test goes on.
        map.controller = platform::FindObjectOfType<game::AutoGatherController>();
        map.map = platform::FindObjectOfType<game::MapController>();
        map.mail = platform::FindObjectOfType<game::MailController>();
        ASSERT_NE(map.controller, nullptr);
    };
    map.Tap("OldMill");
    map.controller->Gather();
    ASSERT_NE(map.controller->Pending(), nullptr);
    // A save point while the result waits, then the result is collected.
    map.Game().Engine().SetFocus(false);
    // Losing and regaining the focus makes the game save while the result is still waiting, so the
    // collect that follows is newer than this save.
    map.Game().Engine().SetFocus(true);
    map.Step(2);
    map.controller->Collect();
    // A copy taken after the collect; a result handed out twice would add to it.
    const auto mail = map.Mail();
    backToTheMap();
    EXPECT_EQ(map.controller->Pending(), nullptr) << "the collected result does not come back";
    EXPECT_EQ(map.Mail(), mail);
    // A result left waiting when the map is left is there on the way back.
    map.Tap("OldMill");
    map.controller->Gather();
    ASSERT_NE(map.controller->Pending(), nullptr);
    // Copied before leaving, since the result is read through a controller that does not outlive
    // its scene.
    const std::int32_t experience = map.controller->Pending()->Experience();
    backToTheMap();
    ASSERT_NE(map.controller->Pending(), nullptr);
    // The same experience shows that the waiting result itself came back and not a newly drawn
    // one.
    EXPECT_EQ(map.controller->Pending()->Experience(), experience);
    // 6 less two gatherings of 2. The ways home and back cost nothing, and no payment was
    // returned.
    EXPECT_EQ(AutoGatherMap::Provisions(), 2);
    ExpectNoErrors(map.Game().log);
}

}  // namespace
}  // namespace gametest
