// Crafting stations at the layout window: their ids, the items players bring
// and take, the records and listeners of their jobs (alone and on a shared
// container), their window subscription, the stations without a window or
// without ingredient slots, slot counts the window does not match, and that no
// sequence of uses, drags, rounds, takes and leaves makes or loses an item.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/crafting/CraftEventRecords.h"
#include "game/crafting/CraftInfo.h"
#include "game/crafting/CraftingStandardTrigger.h"
#include "screens/inventory/slots/SlotStackMerge.h"
#include "tests/screens/crafting/CraftingWindowFixture.h"

namespace craftingtest {
namespace {

using Setting = game::CraftingProgressSharingSetting;

// What the stations publish, in order, as "kind slot item bench" lines.
class StationRecords : public platform::Object {
    HF_TYPE_BODY(StationRecords)
public:
    std::vector<std::string> seen;
    void Started(const game::CraftOnBenchStartedEvent& e) {
        seen.push_back("started " + e.ItemName + " " + std::to_string(e.ItemId) + " " + e.WorkbenchID);
    }
    void Finished(const game::WorkbenchFinishedEvent& e) { seen.push_back("finished " + e.WorkbenchID); }
    void Canceled(const game::WorkbenchCancel& e) { seen.push_back("canceled " + e.ItemID + " " + e.WorkbenchID); }
    void Added(const game::WorkbenchItemAdded& e) { seen.push_back("added " + e.SlotID + " " + e.ItemID + " " + e.WorkbenchID); }
    void Removed(const game::WorkbenchItemRemoved& e) {
        seen.push_back("removed " + e.SlotID + " " + e.ItemID + " " + e.WorkbenchID);
    }
    std::size_t CountOf(const std::string& kind) const {
        std::size_t n = 0;
        for (const auto& line : seen) n += line.rfind(kind + " ", 0) == 0;
        return n;
    }
};
HF_TYPE(StationRecords, "Tests.Crafting.StationRecords", HF_BASES(platform::Object))

// A layout station that counts how often the window's changes are copied back.
class CountingStation : public game::CraftingLayoutTrigger {
    HF_TYPE_BODY(CountingStation)
public:
    int copiesBack = 0;
    void CopyItemsFromUIToDataCollection() override {
        ++copiesBack;
        CraftingLayoutTrigger::CopyItemsFromUIToDataCollection();
    }
};
HF_TYPE(CountingStation, "Tests.Crafting.CountingStation", HF_BASES(game::CraftingLayoutTrigger))

class CraftingStationTest : public CraftingWindowFixture {
protected:
    CraftingStationTest() {
        bus.Subscribe<game::CraftOnBenchStartedEvent>(&records, &StationRecords::Started);
        bus.Subscribe<game::WorkbenchFinishedEvent>(&records, &StationRecords::Finished);
        bus.Subscribe<game::WorkbenchCancel>(&records, &StationRecords::Canceled);
        bus.Subscribe<game::WorkbenchItemAdded>(&records, &StationRecords::Added);
        bus.Subscribe<game::WorkbenchItemRemoved>(&records, &StationRecords::Removed);
    }
    ~CraftingStationTest() override { DestroyMade(); }

    // Steps until the container has no job (a round is a few frames).
    void RunJobs(game::CraftingProgressContainer& container) {
        for (int i = 0; i < 60 && container.IsCrafting(); ++i) Step();
        EXPECT_FALSE(container.IsCrafting());
    }

    // A drag of slot `fromSlot`'s item onto the empty slot `toSlot`: the source lets go, the target takes it.
    static bool Drag(game::ItemCollectionBase& from, std::uint32_t fromSlot, game::ItemCollectionBase& to,
                     std::uint32_t toSlot) {
        game::InventoryItemBase* item = from.Item(fromSlot).item();
        if (!item || to.Item(toSlot).item() || !from.RemoveItem(*item)) return false;
        return to.SetItem(toSlot, item);
    }

    StationRecords records;
};

TEST_F(CraftingStationTest, TheStationIdIsTheOverrideUnlessItIsBlank) {
    struct Case {
        const char* override;
        const char* id;
    };
    MakeBenchCatalog();
    MakeWindow("Bench");
    game::CraftingLayoutTrigger& station = MakeStation("Station 1");
    EXPECT_EQ(station.StationId(), "Station 1");
    for (const Case& c : {Case{"", "Station 1"}, Case{" \t ", "Station 1"}, Case{"Placed 7", "Placed 7"}}) {
        station.SetStationId(c.override);
        EXPECT_EQ(station.StationId(), c.id) << "override '" << c.override << "'";
        EXPECT_EQ(station.UniqueName(), "Station 1");
    }
}

// Items the game puts into the station are no player's: no record. Items a
// player brings (from the bag into the station, or into the window while it
// shows the station) are recorded one per item, and so are items taken out.
TEST_F(CraftingStationTest, ItemsThePlayerBringsAndTakesAreRecordedOncePerItem) {
    MakeBenchCatalog();
    bag->collectionName = "Bag";
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    game::CraftingLayoutTrigger& station = MakeStation();
    game::ItemCollectionBase& data = station.craftingItemsCollection();

    ASSERT_TRUE(data.AddItem(&Make(kStone, 2)));
    EXPECT_TRUE(records.seen.empty()) << "put in by the game";

    Put(*bag, 0, kPlanks, 3);
    Put(*bag, 1, kNails, 5);
    ASSERT_TRUE(data.AddItem(bag->Item(0u).item()));
    EXPECT_EQ(records.seen, std::vector<std::string>{"added 1 Planks Bench"});

    station.OnTriggerUsed(nullptr);
    records.seen.clear();
    ASSERT_TRUE(Drag(*bag, 1, window.LayoutCollection(), 3));
    EXPECT_EQ(records.seen, std::vector<std::string>{"added 3 Nails Bench"});
    EXPECT_EQ(Slots(data)[3], "9x5") << "the station holds what the window shows";

    // Taken back out of the window into the bag: one removal, the station's slot is empty.
    records.seen.clear();
    ASSERT_TRUE(Drag(window.LayoutCollection(), 3, *bag, 5));
    EXPECT_EQ(records.seen, std::vector<std::string>{"removed 3 Nails Bench"});
    EXPECT_EQ(Slots(data)[3], "-");
    station.OnTriggerUnUsed(nullptr);
    EXPECT_EQ(records.CountOf("added"), 0u) << "leaving brings nothing";
}

// Two stations of one class on one container: a job started at one is
// published and heard only at that one; a station of another class gets a
// container of its own although its share setting is the same.
TEST_F(CraftingStationTest, OnASharedContainerOnlyTheStationWhoseJobItIsAnswers) {
    MakeBenchCatalog();
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    auto& first = MakeStation("Station A", 9, Setting::ForceSingleInstancePerCategory);
    auto& second = MakeStation("Station B", 9, Setting::ForceSingleInstancePerCategory);
    auto& other = MakeStation<CountingStation>("Station C", 9, Setting::ForceSingleInstancePerCategory);
    ASSERT_EQ(&first.ProgressContainer(), &second.ProgressContainer());
    EXPECT_NE(&other.ProgressContainer(), &first.ProgressContainer());
    EXPECT_NE(first.ContainerCategoryKey(), other.ContainerCategoryKey());

    std::map<std::string, std::vector<std::string>> heard;
    for (game::CraftingTriggerBase* station : {static_cast<game::CraftingTriggerBase*>(&first),
                                               static_cast<game::CraftingTriggerBase*>(&second)}) {
        const std::string name = station->StationId();
        station->AddCraftStartedListener([&heard, name](game::CraftInfo&) { heard[name].push_back("started"); });
        station->AddCraftSucceededListener([&heard, name](game::CraftInfo&) { heard[name].push_back("succeeded"); });
        station->AddCraftProgressListener([&heard, name](game::CraftInfo&, float) {
            if (heard[name].empty() || heard[name].back() != "progress") heard[name].push_back("progress");
        });
    }

    Put(second.craftingItemsCollection(), 0, kPlanks, 2);
    second.OnTriggerUsed(nullptr);
    window.CraftClicked();
    RunJobs(second.ProgressContainer());
    EXPECT_EQ(records.CountOf("started"), 1u);
    EXPECT_EQ(records.CountOf("finished"), 1u);
    EXPECT_TRUE(heard["Station A"].empty());
    EXPECT_EQ(heard["Station B"], (std::vector<std::string>{"started", "progress", "succeeded"}));
    EXPECT_EQ(Slots(second.rewardItemsCollection())[0], "11x1") << "the result is the crafting station's";
    EXPECT_EQ(Slots(first.rewardItemsCollection())[0], "-");
    second.OnTriggerUnUsed(nullptr);
}

// The records of one station's jobs: the start names the result, a job of two
// rounds is finished only after its last, and a cancel names result and bench.
TEST_F(CraftingStationTest, AJobIsFinishedOnlyAfterItsLastRoundAndACancelIsRecorded) {
    MakeBenchCatalog();
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    game::CraftingLayoutTrigger& station = MakeStation();
    std::vector<float> canceledAt;
    station.AddCraftSucceededListener([&](game::CraftInfo&) { records.seen.push_back("round"); });
    station.AddCraftCanceledListener([&](game::CraftInfo&, float progress) { canceledAt.push_back(progress); });
    Put(station.craftingItemsCollection(), 0, kPlanks, 6);
    station.OnTriggerUsed(nullptr);
    records.seen.clear();

    game::CraftingProgressContainer& container = station.ProgressContainer();
    const game::ICraftingCategory* bench = catalog->GetCategory("Bench");
    ASSERT_TRUE(container.CraftItem(nullptr, bench, catalog->GetBlueprint(1), 2, &station.rewardItemsCollection(),
                                    &station.craftingItemsCollection()));
    RunJobs(container);
    const std::string start = "started Axe " + std::to_string(kAxe) + " Bench";
    EXPECT_EQ(records.seen, (std::vector<std::string>{start, "round", start, "finished Bench", "round"}))
        << "only the last round finishes the job";
    EXPECT_EQ(Slots(station.craftingItemsCollection())[0], std::to_string(kPlanks) + "x2");

    records.seen.clear();
    window.RewardCollection().Clear(true);  // the axes taken: room for the next job
    ASSERT_TRUE(container.CraftItem(nullptr, bench, catalog->GetBlueprint(1), 1, &station.rewardItemsCollection(),
                                    &station.craftingItemsCollection()));
    Step();
    container.CancelActiveCraft();
    EXPECT_EQ(records.seen, (std::vector<std::string>{start, "canceled Axe Bench"}));
    EXPECT_EQ(canceledAt.size(), 1u);
    station.OnTriggerUnUsed(nullptr);
}

// Used twice without leaving, the station still copies a window change back
// once; after leaving, the window's changes no longer reach it.
TEST_F(CraftingStationTest, ASecondUseWithoutLeavingSubscribesTheWindowOnce) {
    MakeBenchCatalog();
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    CountingStation& station = MakeStation<CountingStation>();
    station.OnTriggerUsed(nullptr);
    station.OnTriggerUsed(nullptr);
    station.copiesBack = 0;
    ASSERT_TRUE(window.LayoutCollection().SetItem(2, &Make(kStone, 1)));
    EXPECT_EQ(station.copiesBack, 1);
    station.OnTriggerUnUsed(nullptr);
    const int afterLeaving = station.copiesBack;
    window.LayoutCollection().SetItem(3, &Make(kStone, 1));
    EXPECT_EQ(station.copiesBack, afterLeaving);
}

// A result taken out of the window, by a drag to the bag or by emptying the
// slot, is gone from the station's result slot too.
TEST_F(CraftingStationTest, AResultTakenOutOfTheWindowLeavesTheStation) {
    MakeBenchCatalog();
    bag->collectionName = "Bag";
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    game::CraftingLayoutTrigger& station = MakeStation();
    struct Case {
        const char* how;
        bool drag;
    };
    for (const Case& c : {Case{"dragged to the bag", true}, Case{"emptied", false}}) {
        game::InventoryItemBase& axe = Put(station.rewardItemsCollection(), 1, kAxe, 1);
        station.OnTriggerUsed(nullptr);
        ASSERT_EQ(window.RewardCollection().Item(1u).item(), &axe);
        if (c.drag)
            ASSERT_TRUE(Drag(window.RewardCollection(), 1, *bag, 0));
        else
            window.RewardCollection().Clear(true);
        EXPECT_EQ(station.rewardItemsCollection().Item(1u).item(), nullptr) << c.how;
        station.OnTriggerUnUsed(nullptr);
        EXPECT_EQ(station.rewardItemsCollection().Item(1u).item(), nullptr) << c.how << ", after leaving";
    }
    EXPECT_EQ(Slots(*bag)[0], "11x1");
}

// Without its window a station of either kind says so twice at creation,
// opens nothing and stays in the scene.
TEST_F(CraftingStationTest, WithoutItsWindowAStationWarnsAndStays) {
    MakeBenchCatalog();
    MakeWindow("Bench");  // a layout window: not the standard one
    auto& standard = MakeStation<game::CraftingStandardTrigger>("Standard");
    EXPECT_TRUE(Logged(game::CraftingStandardTrigger::kNoWindowWarning));
    EXPECT_TRUE(Logged("Crafting trigger created but no CraftingStandardUI found in scene, or not set in managers."));
    EXPECT_EQ(standard.window(), nullptr);
    EXPECT_FALSE(standard.OnTriggerUsed(nullptr));
    EXPECT_FALSE(standard.OnTriggerUnUsed(nullptr));
    Step();
    platform::WeakRef<game::CraftingStandardTrigger> alive(&standard);
    EXPECT_TRUE(alive.Get() && alive->GetGameObject().ActiveInHierarchy());
}

// Result slot counts that differ from the window's: only the slots both have
// are copied, the same item objects come back to the same slots, and the
// station is named in the log once however often it is used. Too few
// ingredient slots are no fault: the window grows them to its category's grid.
TEST_F(CraftingStationTest, MismatchedSlotCountsCopyTheSharedSlotsAndAreLoggedOnce) {
    struct Case {
        const char* name;
        std::uint32_t data, rewards;
        std::size_t named;
    };
    MakeBenchCatalog();
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    for (const Case& c : {Case{"Short", 2, 2, 0}, Case{"One result", 9, 1, 1}, Case{"Three results", 9, 3, 1}}) {
        game::CraftingLayoutTrigger& station = MakeStation(c.name, c.data, Setting::Default, c.rewards);
        std::vector<game::InventoryItemBase*> placed;
        for (std::uint32_t i = 0; i < c.data; ++i) placed.push_back(&Put(station.craftingItemsCollection(), i, kStone, 1));
        for (std::uint32_t i = 0; i < c.rewards; ++i) placed.push_back(&Put(station.rewardItemsCollection(), i, kNails, 1));
        for (int use = 0; use < 3; ++use) {
            station.OnTriggerUsed(nullptr);
            const std::uint32_t shown = std::min<std::uint32_t>(c.rewards, window.RewardCollection().CollectionSize());
            for (std::uint32_t i = 0; i < shown; ++i)
                EXPECT_EQ(window.RewardCollection().Item(i).item(), placed[c.data + i]) << c.name;
            station.OnTriggerUnUsed(nullptr);
        }
        std::size_t named = 0;
        for (const auto& entry : log.Entries())
            named += entry.message.find("Crafting station '" + std::string(c.name) + "' has") != std::string::npos;
        EXPECT_EQ(named, c.named) << c.name;
        std::vector<game::InventoryItemBase*> after;
        for (std::uint32_t i = 0; i < c.data; ++i) after.push_back(station.craftingItemsCollection().Item(i).item());
        for (std::uint32_t i = 0; i < c.rewards; ++i) after.push_back(station.rewardItemsCollection().Item(i).item());
        EXPECT_EQ(after, placed) << c.name << ": no item made, lost or moved";
        for (const auto& slot : window.LayoutCollection().Items()) EXPECT_EQ(slot->item(), nullptr) << c.name;
    }
}

TEST_F(CraftingStationTest, AStationWithoutIngredientSlotsIsNamedAndNotOpened) {
    MakeBenchCatalog();
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    game::CraftingLayoutTrigger& station = MakeStation("Empty bench", 0);
    ExpectError("Crafting station 'Empty bench' has no ingredient slots: not opened");
    EXPECT_FALSE(station.OnTriggerUsed(nullptr));
    EXPECT_TRUE(log.Contains("Crafting station 'Empty bench' has no ingredient slots", platform::LogLevel::Error));
    EXPECT_FALSE(window.Window()->IsVisible());
    EXPECT_FALSE(station.IsWindowBound());
}

// Seeded uses, drags, rounds, takes and leaves at two stations on one
// container: every item id's total over the bag, the window and both stations
// changes only by the rounds crafted.
TEST_F(CraftingStationTest, SeededUsesAtTwoSharingStationsNeitherMakeNorLoseItems) {
    MakeBenchCatalog();
    bag->collectionName = "Bag";
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    auto& a = MakeStation("Station A", 9, Setting::ForceSingleInstancePerCategory);
    auto& b = MakeStation("Station B", 9, Setting::ForceSingleInstancePerCategory);
    game::CraftingLayoutTrigger* stations[] = {&a, &b};
    std::map<std::int32_t, std::uint32_t> rounds;  // by blueprint
    for (game::CraftingLayoutTrigger* s : stations)
        s->AddCraftSucceededListener([&](game::CraftInfo& info) { ++rounds[info.Blueprint->BlueprintId]; });
    Put(*bag, 0, kPlanks, 10);
    Put(*bag, 1, kPlanks, 10);
    Put(*bag, 2, kStone, 5);
    Put(*bag, 3, kPlanks, 6);

    // Distinct item objects: the window shows the stations' own objects.
    const auto totals = [&] {
        std::set<const game::InventoryItemBase*> seen;
        std::map<std::uint32_t, std::uint32_t> sum;
        const auto add = [&](const game::ItemCollectionBase& c) {
            for (const auto& slot : c.Items())
                if (const game::InventoryItemBase* item = slot->item(); item && seen.insert(item).second)
                    sum[item->ID()] += item->CurrentStackSize();
        };
        add(*bag);
        add(window.LayoutCollection());
        add(window.RewardCollection());
        for (game::CraftingLayoutTrigger* s : stations) {
            add(s->craftingItemsCollection());
            add(s->rewardItemsCollection());
        }
        return sum;
    };
    const auto start = totals();
    std::mt19937 random(106);
    game::CraftingLayoutTrigger* open = nullptr;
    for (int step = 0; step < 120; ++step) {
        const int action = static_cast<int>(random() % 5);
        const std::uint32_t from = static_cast<std::uint32_t>(random() % bag->CollectionSize());
        const std::uint32_t to = static_cast<std::uint32_t>(random() % window.LayoutCollection().CollectionSize());
        if (action == 0) {
            if (open) open->OnTriggerUnUsed(nullptr);
            open = stations[random() % 2];
            open->OnTriggerUsed(nullptr);
        } else if (open && action == 1) {
            Drag(*bag, from, window.LayoutCollection(), to);
        } else if (open && action == 2) {
            window.CraftClicked();
            Step(static_cast<int>(random() % 4));
        } else if (open && action == 3) {
            Drag(window.RewardCollection(), random() % 2, *bag, from);
        } else if (open) {
            open->OnTriggerUnUsed(nullptr);
            open = nullptr;
        }
        Step();
        auto now = totals();
        // 1: 2 planks into 1 axe; 2: 2 planks and 1 stone into 4 nails and 1 axe.
        ASSERT_EQ(now[kPlanks] + 2u * (rounds[1] + rounds[2]), start.at(kPlanks)) << "step " << step;
        ASSERT_EQ(now[kStone] + rounds[2], start.at(kStone)) << "step " << step;
        ASSERT_EQ(now[kAxe], rounds[1] + rounds[2]) << "step " << step;
        ASSERT_EQ(now[kNails], 4u * rounds[2]) << "step " << step;
    }
    if (open) open->OnTriggerUnUsed(nullptr);
    RunJobs(a.ProgressContainer());
    EXPECT_GT(rounds[1] + rounds[2], 0u) << "the sequence crafts";
}

} // namespace
} // namespace craftingtest
