// A workbench marked for start items begins with its first blueprint's items
// in the table's counts, once per station name.
#include <gtest/gtest.h>

#include <string>

#include "game/crafting/startitems/StationStartItems.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/crafting/WorkbenchFixture.h"

namespace craftingtest {
namespace {

class StationStartItemsTest : public WorkbenchFixture {
protected:
    StationStartItemsTest() {
        // Blueprint 1: 2 stone make 1 wood.
        MakeCatalog({Recipe(1, 60.0f)}, {{1, 2, kStoneW}}, {{1, 1, kWood}}, "1");
        table.rows.entries = {{"Bench", {{static_cast<std::int32_t>(kStoneW), 4}, {static_cast<std::int32_t>(kWood), 2},
                                         {static_cast<std::int32_t>(kCloth), 9}}}};
    }

    // The workbench of the name with the start items beside it, started.
    game::WorkbenchController& OpenNamed(const std::string& name, bool marked = false, const std::string& key = {}) {
        platform::GameObject& go = platform::GameObject::Create("Workbench");
        go.SetActive(false);
        go.AddComponent<game::ContainerStorage>();
        game::WorkbenchController& made = go.AddComponent<game::WorkbenchController>();
        made.categoryId = "Bench";
        made.uniqueName = name;
        made.clock = [this] { return now; };
        made.bus = &bus;
        made.productionModifier = &production;
        auto& start = go.AddComponent<game::StationStartItems>();
        start.table = &table;
        start.settings = &settings;
        start.marked = marked;
        start.stationKey = key;
        go.SetActive(true);
        Step();
        Step();
        bench = &made;
        return made;
    }
    void CloseBench() {
        bench->SaveAll();
        platform::DestroyImmediate(bench->GetGameObject());
        bench = nullptr;
    }

    game::StationStartItemsTable table;
    game::WorkbenchSettingsAsset settings;
};

TEST_F(StationStartItemsTest, AMarkedStationStartsWithItsFirstBlueprintOnce) {
    game::WorkbenchController& first = OpenNamed("Bench 1 (StartItem)");
    EXPECT_EQ(Slots(first.craftingItemsCollection())[0], "3x4") << "the table's count, not the blueprint's 2";
    EXPECT_EQ(Slots(first.rewardItemsCollection())[0], "5x2");
    EXPECT_EQ(Count(first.craftingItemsCollection(), kCloth), 0u) << "an item the blueprint does not name is skipped";
    EXPECT_TRUE(platform::PlayerPrefs::HasKey("SpawnedWithItemBench 1 (StartItem)"));
    EXPECT_FALSE(first.IsCrafting()) << "no round runs on ingredients it never took";

    // The player empties it; the next start gives nothing again.
    first.craftingItemsCollection().Clear(false);
    first.rewardItemsCollection().Clear(false);
    CloseBench();
    game::WorkbenchController& again = OpenNamed("Bench 1 (StartItem)");
    EXPECT_TRUE(again.craftingItemsCollection().IsEmpty());
    EXPECT_TRUE(again.rewardItemsCollection().IsEmpty());
}

TEST_F(StationStartItemsTest, AnUnmarkedStationOrOneWithoutAnEntryStaysEmpty) {
    game::WorkbenchController& plain = OpenNamed("Bench 2");
    EXPECT_TRUE(plain.craftingItemsCollection().IsEmpty());
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("SpawnedWithItemBench 2"));
    CloseBench();

    table.rows.entries.front().stationKey = "Forge";
    game::WorkbenchController& missing = OpenNamed("Bench 3 (StartItem)");
    EXPECT_TRUE(missing.craftingItemsCollection().IsEmpty());
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("SpawnedWithItemBench 3 (StartItem)")) << "tried again next start";
    CloseBench();

    table.rows.entries.front().stationKey = "Bench";
    game::WorkbenchController& later = OpenNamed("Bench 3 (StartItem)");
    EXPECT_EQ(Count(later.craftingItemsCollection(), kStoneW), 4u);
}

// The mark and the key in the component's own data: the station keeps its
// display name, under which its saved contents are stored.
TEST_F(StationStartItemsTest, AStationMarkedInItsDataStartsOnceUnderItsOwnKey) {
    game::WorkbenchController& first = OpenNamed("Bench 4", true, "HomeBench");
    EXPECT_EQ(Count(first.craftingItemsCollection(), kStoneW), 4u);
    EXPECT_TRUE(platform::PlayerPrefs::HasKey("SpawnedWithItemHomeBench"));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("SpawnedWithItemBench 4"));
    first.craftingItemsCollection().Clear(false);
    first.rewardItemsCollection().Clear(false);
    CloseBench();
    game::WorkbenchController& again = OpenNamed("Bench 4", true, "HomeBench");
    EXPECT_TRUE(again.craftingItemsCollection().IsEmpty()) << "once only";
}

TEST_F(StationStartItemsTest, AFlagStoredUnderTheDisplayNameStillCountsAsDone) {
    platform::PlayerPrefs::SetInt("SpawnedWithItemBench 5", 1);  // filled by an older version
    game::WorkbenchController& filled = OpenNamed("Bench 5", true, "HomeBench5");
    EXPECT_TRUE(filled.craftingItemsCollection().IsEmpty()) << "a station filled before is not filled twice";
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("SpawnedWithItemHomeBench5"));
}

// A bench the workbench settings name by its display name starts with their
// amounts, also when the table has no entry for its category; one they do not
// name takes the table's counts.
TEST_F(StationStartItemsTest, TheSettingsOfANamedBenchComeBeforeTheTable) {
    settings.rows.Workbenches = {{"Bench 6", {{static_cast<std::int32_t>(kStoneW), 7}}}};
    struct Case {
        const char* name;
        const char* tableKey;
        std::uint32_t stone;
        std::uint32_t wood;
    };
    const Case cases[] = {
        {"Bench 6", "Bench", 7, 0},
        {"Bench 7", "Bench", 4, 2},
        {"Bench 6", "Forge", 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.tableKey);
        platform::PlayerPrefs::DeleteAll();
        table.rows.entries.front().stationKey = c.tableKey;
        game::WorkbenchController& opened = OpenNamed(c.name, true);
        EXPECT_EQ(Count(opened.craftingItemsCollection(), kStoneW), c.stone);
        EXPECT_EQ(Count(opened.rewardItemsCollection(), kWood), c.wood);
        opened.craftingItemsCollection().Clear(false);
        opened.rewardItemsCollection().Clear(false);
        CloseBench();
    }
}

}  // namespace
}  // namespace craftingtest
