// The home workbench in the shipped game, headless, over one data folder: a
// first start that quits (a fresh save), the saved player then given two wood
// in the bag and ten gold, a played run that fills the planks recipe with the
// fill button, crafts a round, takes the planks and pays the next workbench
// level with gold, and a restart whose workbench reads that level.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/GameRun.h"
#include "game/crafting/WorkbenchController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

constexpr int kWood = 21;
constexpr int kPlanks = 136;
constexpr const char* kBag = "Stashwright_Collection_inventory";

hollowfield::AppOptions ScriptRun(const char* script) {
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.play = std::string(HF_TEST_DATA_DIR "/") + script;
    return options;
}

nlohmann::json Snapshot(const platform::testing::TemporaryFolder& data) {
    auto prefs = platform::SqlitePreferences::OpenInFolder(data.Path());
    return nlohmann::json::parse(prefs->GetString("DataPlayerPrefs", "{}"), nullptr, false);
}

nlohmann::json* Entry(nlohmann::json& snapshot, const char* list, const std::string& key) {
    if (!snapshot.contains(list)) return nullptr;
    for (auto& entry : snapshot[list])
        if (entry.value("Key", "") == key) return &entry;
    return nullptr;
}

// Units of an item id in the saved bag.
int BagCount(nlohmann::json& snapshot, int itemId) {
    nlohmann::json* bag = Entry(snapshot, "listSting", kBag);
    if (!bag) return -1;
    const nlohmann::json items = nlohmann::json::parse(bag->value("Value", ""), nullptr, false);
    if (!items.contains("items")) return -1;
    int count = 0;
    for (const auto& slot : items["items"])
        if (slot.value("itemID", -1) == itemId) count += slot.value("amount", 0);
    return count;
}

// The saved player gets two wood in the first bag slot and ten gold.
bool GiveWoodAndGold(const platform::testing::TemporaryFolder& data) {
    auto prefs = platform::SqlitePreferences::OpenInFolder(data.Path());
    nlohmann::json snapshot = nlohmann::json::parse(prefs->GetString("DataPlayerPrefs", "{}"), nullptr, false);
    nlohmann::json* bag = Entry(snapshot, "listSting", kBag);
    nlohmann::json* gold = Entry(snapshot, "listInt", "Gold");
    if (!bag || !gold) return false;
    nlohmann::json items = nlohmann::json::parse(bag->value("Value", ""), nullptr, false);
    if (!items.contains("items") || items["items"].empty()) return false;
    items["items"][0]["itemID"] = kWood;
    items["items"][0]["amount"] = 2;
    (*bag)["Value"] = items.dump();
    (*gold)["Value"] = 10;
    prefs->SetString("DataPlayerPrefs", snapshot.dump());
    return prefs->Save();
}

TEST(WorkbenchPlay, PlanksFromTheFillAndALevelPaidInGoldThatARestartKeeps) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    ASSERT_EQ(hollowfield::RunGame(ScriptRun("developer/HomeAndQuit.play"), data.Path()), 0);
    ASSERT_TRUE(GiveWoodAndGold(data));

    ASSERT_EQ(hollowfield::RunGame(ScriptRun("crafting/WorkbenchPlanksAndGold.play"), data.Path()), 0);
    nlohmann::json saved = Snapshot(data);
    EXPECT_EQ(BagCount(saved, kWood), 0) << "the fill took the wood";
    EXPECT_EQ(BagCount(saved, kPlanks), 2) << "one round's planks taken into the bag";
    ASSERT_NE(Entry(saved, "listInt", "Gold"), nullptr);
    EXPECT_EQ((*Entry(saved, "listInt", "Gold"))["Value"], 7) << "level 2 costs 3 gold";

    std::optional<int> level;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("crafting/HomeWorkbenchAgain.play"), data.Path(),
                                   [&] {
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

} // namespace
