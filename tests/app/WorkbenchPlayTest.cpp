// The home workbench in the shipped game, headless, over one data folder: a
// first start that quits (a fresh save), the saved player then given two wood
// in the bag and ten gold, a played run that fills the planks recipe with the
// fill button, crafts a round, takes the planks and pays the next workbench
// level with gold, and a restart whose workbench reads that level.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/crafting/CraftEventRecords.h"
#include "game/crafting/WorkbenchController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/locations/scripts/CraftingTableLight.h"
#include "platform/engine/Light.h"
#include "platform/ui/widgets/Text.h"
#include "screens/crafting/workbench/WorkbenchCraftingWindow.h"
#include "screens/crafting/workbench/WorkbenchHeaderView.h"
#include "screens/crafting/workbench/WorkbenchRecipeList.h"
#include "game/crafting/production/ProductionStateMarker.h"
#include "game/crafting/production/ProductionStateView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Log.h"
#include "tests/app/SavedPlayerState.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using apptest::BagCount;
using apptest::Entry;
using apptest::ScriptRun;
using apptest::Snapshot;

// The ids as they stand in the saved bag's JSON, where wood is written as itemID 21.
constexpr int kWood = 21;
constexpr int kPlanks = 136;

// The saved player gets `wood` wood in the first bag slot and ten gold, and
// the home workbench is empty.
bool GiveWoodAndGold(const platform::testing::TemporaryFolder& data, int wood = 2) {
    // Edits the stored save between two runs, so a game must have run on the folder before. If the
    // bag entry, the gold entry or a first bag item is missing, it returns false and writes
    // nothing.
    auto prefs = platform::SqlitePreferences::OpenInFolder(data.Path());
    nlohmann::json snapshot = nlohmann::json::parse(prefs->GetString("DataPlayerPrefs", "{}"), nullptr, false);
    // Entry gives pointers into the snapshot, so writing through them changes the snapshot that is
    // dumped at the end.
    nlohmann::json* bag = Entry(snapshot, "listSting", apptest::kSavedBag);
    nlohmann::json* gold = Entry(snapshot, "listInt", "Gold");
    if (!bag || !gold) return false;
    // The bag's value is JSON text inside the JSON snapshot, hence a second parse here and a dump
    // of its own below. With exceptions turned off, unreadable text gives a discarded value, for
    // which contains answers false.
    nlohmann::json items = nlohmann::json::parse(bag->value("Value", ""), nullptr, false);
    if (!items.contains("items") || items["items"].empty()) return false;
    // The first entry is changed in place: its other fields and the remaining bag entries stay as
    // the first run saved them.
    items["items"][0]["itemID"] = kWood;
    items["items"][0]["amount"] = wood;
    (*bag)["Value"] = items.dump();
    (*gold)["Value"] = 10;
    // The bench as a player leaves it who took its start items away.
    for (const char* key : {"Workbench_1_ItemsCollection", "Workbench_1_RewardItemsCollection"})
        if (nlohmann::json* bench = Entry(snapshot, "listSting", key)) (*bench)["Value"] = "";
    // Up to here the edits exist in memory only; the text has to be set before Save can write it
    // out.
    prefs->SetString("DataPlayerPrefs", snapshot.dump());
    return prefs->Save();
}

// What the home workbench's lamps did, frame by frame.
struct LampWatch {
    // idleBefore follows the lamp until the first crafting frame and then stays as it was;
    // workingColour holds the verdict of the latest brightened frame.
    bool idleBefore = false, workingColour = false, crafted = false;
    // Stays 0 when no crafting frame is seen, which fails the brightness check of the test.
    float brightestWorking = 0;

    // Called on each callback of the run; it returns without a sample until the home scene has a
    // bench and a light with a first lamp, the only lamp it watches.
    void Look() {
        if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return;
        auto* bench = platform::FindObjectOfType<game::WorkbenchController>();
        auto* lights = platform::FindObjectOfType<game::CraftingTableLight>();
        if (!bench || !lights || lights->lights.empty()) return;
        const platform::Light* lamp = lights->lights.front().Get();
        if (!lamp) return;
        // Idle asks for the exact resting intensity and colour, so a lamp still on its way there
        // does not count.
        const bool idle = !lights->Pulsing() && lamp->intensity == lights->idleIntensity && lamp->color == lights->idleColor;
        if (bench->IsCrafting()) {
            crafted = true;
            brightestWorking = std::max(brightestWorking, lamp->intensity);
            // The colour is judged only while the lamp is brighter than at rest; a dimmer moment
            // of the pulse leaves the earlier verdict alone.
            if (lamp->intensity > lights->idleIntensity) workingColour = lamp->color == lights->workingColor;
        } else if (!crafted) {
            // Once a round has been seen this branch is closed, so the lamp's rest after the round
            // cannot stand in for its rest before it.
            idleBefore = idle;
        }
    }
};

TEST(WorkbenchPlay, PlanksFromTheFillAndALevelPaidInGoldThatARestartKeeps) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    // This run creates the save that GiveWoodAndGold edits next.
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("developer/HomeAndQuit.play"), data.Path()), 0);
    ASSERT_TRUE(GiveWoodAndGold(data));

    // The bench's lamps: idle before the round, pulsing in the working colour
    // while it crafts (their rest once it stops is the bench lights test's).
    LampWatch lamps;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("crafting/WorkbenchPlanksAndGold.play"), data.Path(),
                                   [&] { lamps.Look(); }),
              0);
    EXPECT_TRUE(lamps.idleBefore) << "the lamps rest before the round";
    EXPECT_GT(lamps.brightestWorking, 2.0f) << "a lamp brightened while the bench crafted";
    EXPECT_TRUE(lamps.workingColour) << "lit in the working colour";
    // Read after the run has returned, so the counts are those left in the saved data and not the
    // state of a live game.
    nlohmann::json saved = Snapshot(data);
    EXPECT_EQ(BagCount(saved, kWood), 0) << "the fill took the wood";
    EXPECT_EQ(BagCount(saved, kPlanks), 2) << "one round's planks taken into the bag";
    // The next line dereferences this entry, so a missing one has to stop the test first.
    ASSERT_NE(Entry(saved, "listInt", "Gold"), nullptr);
    // Ten gold were given before the run, and 10 - 3 = 7.
    EXPECT_EQ((*Entry(saved, "listInt", "Gold"))["Value"], 7) << "level 2 costs 3 gold";

    // Empty means the record was never read, which a plain number could not tell from a real
    // level.
    std::optional<int> level;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("crafting/HomeWorkbenchAgain.play"), data.Path(),
                                   [&] {
                                       // The first level read is kept and later calls return at
                                       // once, so the value is the one the restart loaded and not
                                       // one reached during the run.
                                       if (level || platform::SceneManager::GetActiveScene().name != "HomeLocation")
                                           return;
                                       auto* bench = platform::FindObjectOfType<game::WorkbenchController>();
                                       // Its record is read once the catalogue is up.
                                       if (bench && !bench->saveData().NameWorkbench.empty())
                                           level = bench->saveData().WorkbenchLevel;
                                   }),
              0);
    ASSERT_TRUE(level.has_value()) << "the workbench never started";
    EXPECT_EQ(*level, 2);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

// Heard item-added records of the stations.
class AddedRecords : public platform::Object {
    HF_TYPE_BODY(AddedRecords)
public:
    // Counts events and not items: a single event for several wood adds one.
    int added = 0;
    void On(const game::WorkbenchItemAdded&) { ++added; }
};
HF_TYPE(AddedRecords, "Tests.App.AddedRecords", HF_BASES(platform::Object))

// "id x count" of every occupied slot.
std::string Held(const game::ItemCollectionBase& collection) {
    // As text, one comparison covers ids, amounts and order: a stack of four wood gives "21x4 ".
    // Empty slots are left out, so their positions do not show.
    std::string out;
    for (const auto& slot : collection.Items())
        if (const game::InventoryItemBase* item = slot->item())
            out += std::to_string(item->ID()) + "x" + std::to_string(item->CurrentStackSize()) + " ";
    return out;
}

// Filled and started, then left and used again: the bench keeps the items
// the round left over, shows the same ones on return, and the round runs on.
TEST(WorkbenchPlay, ABenchLeftMidRoundKeepsItsItemsAndItsRound) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("developer/HomeAndQuit.play"), data.Path()), 0);
    // Four wood is enough for two rounds at two each, so starting one round leaves "21x2 " in the
    // bench.
    ASSERT_TRUE(GiveWoodAndGold(data, 4));

    // The game's event bus is given a pointer to this object, so it is declared outside the run
    // and outlives it.
    AddedRecords records;
    framework::EventManager* heard = nullptr;
    int opened = 0;
    // The window's state at the previous sampled call. Comparing it with the current one turns a
    // lasting state into single moments: the first closing fills leftWith, the second opening
    // fills returnedTo.
    bool wasOpen = false;
    std::string leftWith, returnedTo, header;
    bool craftingWhenLeft = false, craftingOnReturn = false;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("crafting/WorkbenchLeaveAndReturn.play"), data.Path(),
                                   [&] {
                                       if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return;
                                       game::GameCore* core = game::GameCore::Instance();
                                       // Subscribes once, as soon as the bus exists; without the
                                       // check on heard each call would subscribe again. It stands
                                       // before the bench and window lookups so that listening
                                       // does not wait for them.
                                       if (core && core->Bus() && !heard) {
                                           heard = core->Bus();
                                           heard->Subscribe<game::WorkbenchItemAdded>(&records, &AddedRecords::On);
                                       }
                                       auto* bench = platform::FindObjectOfType<game::WorkbenchController>();
                                       // The window has to be found while it is closed too, or the
                                       // return below would skip the very call that should notice
                                       // the closing.
                                       auto* window = platform::FindObjectOfType<game::WorkbenchCraftingWindow>(true);
                                       if (!bench || !window) return;
                                       const bool open = bench->IsWindowBound();
                                       // The increment is reached only when the window has just
                                       // opened, because the tests before it must pass first. So
                                       // opened counts openings, and the body runs at the second
                                       // one alone.
                                       if (open && !wasOpen && ++opened == 2) {
                                           returnedTo = Held(window->LayoutCollection());
                                           if (auto* view = window->headerView.Get())
                                               for (auto* text : {view->categoryNameText.Get(), view->levelText.Get()})
                                                   header += (text ? text->GetText() : "<none>") + "|";
                                           craftingOnReturn = bench->IsCrafting();
                                       }
                                       // Bound to the first closing, so a later one cannot
                                       // overwrite what the bench held when it was left mid-round.
                                       if (!open && wasOpen && opened == 1) {
                                           leftWith = Held(bench->craftingItemsCollection());
                                           craftingWhenLeft = bench->IsCrafting();
                                       }
                                       // Has to come after both comparisons, which need the
                                       // previous value; calls that returned early leave it
                                       // unchanged.
                                       wasOpen = open;
                                   }),
              0);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(craftingWhenLeft) << "the round was started";
    EXPECT_TRUE(craftingOnReturn) << "the round runs on";
    EXPECT_EQ(leftWith, std::to_string(kWood) + "x2 ") << "two wood left over for the next round";
    EXPECT_EQ(returnedTo, leftWith) << "the window shows what the bench kept";
    EXPECT_EQ(header, "Workbench|Level 1|") << "the header names the bench and its level";
    EXPECT_GE(records.added, 1) << "the filled wood reached the bench as the player's";
    nlohmann::json saved = Snapshot(data);
    // All four wood left the bag: two went into the round and two lie in the bench.
    EXPECT_EQ(BagCount(saved, kWood), 0);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

// While a round runs the open window shows how far it has come: the progress
// bar moves on and the time left counts down.
TEST(WorkbenchPlay, AnOpenWindowShowsTheRoundsProgressAndTimeLeft) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("developer/HomeAndQuit.play"), data.Path()), 0);
    ASSERT_TRUE(GiveWoodAndGold(data, 4));

    // -1 means not sampled yet: a normalised bar value is not negative, so the first real reading,
    // even 0, replaces it.
    float firstProgress = -1, lastProgress = -1;
    std::string firstTimeLeft, lastTimeLeft;
    float markerProgress = -1, markerWidth = -1;  // the marker over the bench while the window is closed
    // Plays the same script as the leave-and-return test, but samples only while a round runs: the
    // marker when the window is closed, the recipe list when it is open.
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("crafting/WorkbenchLeaveAndReturn.play"), data.Path(),
                                   [&] {
                                       if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return;
                                       auto* bench = platform::FindObjectOfType<game::WorkbenchController>();
                                       auto* list = platform::FindObjectOfType<game::WorkbenchRecipeList>(true);
                                       if (!bench || !list || !bench->IsCrafting()) return;
                                       // The closed window's branch returns at its end, so the
                                       // list's bar and time are never sampled while the window is
                                       // closed.
                                       if (!bench->IsWindowBound()) {
                                           auto* view = platform::FindObjectOfType<game::ProductionStateView>();
                                           game::ProductionStateMarker* marker = view ? view->CurrentMarker() : nullptr;
                                           const platform::Slider* bar = marker ? marker->progressSlider.Get() : nullptr;
                                           // A bar that is not active is not read, so
                                           // markerProgress keeps the last value a visible marker
                                           // showed.
                                           if (bar && bar->GetGameObject().ActiveInHierarchy()) {
                                               markerProgress = bar->NormalizedValue();
                                               // The rectangle's width is in the bar's own units;
                                               // multiplying by the world scale gives its size in
                                               // the scene. For example, a width of 200 at a scale
                                               // of 0.01 comes to 2.
                                               if (auto* rect = bar->GetGameObject().GetComponent<platform::RectTransform>())
                                                   markerWidth = rect->rect().width * bar->GetTransform().LossyScale().x;
                                           }
                                           return;
                                       }
                                       const platform::Slider* bar = list->progressSlider.Get();
                                       const platform::Text* time = list->timeText.Get();
                                       if (!bar || !time || !bar->GetGameObject().ActiveInHierarchy() ||
                                           !time->GetGameObject().ActiveInHierarchy())
                                           return;
                                       // The first pair is set once and the last pair at every
                                       // sample, so after a single sample they are equal and the
                                       // checks for movement fail.
                                       if (firstProgress < 0) {
                                           firstProgress = bar->NormalizedValue();
                                           firstTimeLeft = time->GetText();
                                       }
                                       lastProgress = bar->NormalizedValue();
                                       lastTimeLeft = time->GetText();
                                   }),
              0);
    // Still -1 when the bar and time were never both visible during a round; the comparisons below
    // would then say nothing about progress.
    ASSERT_GE(firstProgress, 0) << "the running round's bar and time show in the open window";
    EXPECT_GT(lastProgress, firstProgress) << "the bar fills as the round runs";
    EXPECT_NE(lastTimeLeft, firstTimeLeft) << "the time left counts down";
    // Only an 's' somewhere in the text is asked for, which leaves the rest of the time format
    // open.
    EXPECT_NE(lastTimeLeft.find('s'), std::string::npos) << lastTimeLeft;
    // Closed, the bench's marker carries the progress: a bar about as wide as the bench.
    EXPECT_GT(markerProgress, 0) << "the marker over the bench fills while the window is closed";
    // The lower bound also fails for the starting -1, when no marker was measured at all.
    EXPECT_GT(markerWidth, 0.5f);
    EXPECT_LT(markerWidth, 3.0f) << "the marker's bar is sized for the world, not for the screen";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
