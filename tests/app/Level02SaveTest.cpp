// The forest run headless twice on one data folder: the first run takes one
// item out of "Box_1" and quits (the quit's save point writes the location);
// the second run restores the forest, and every box holds what it held at the
// quit, in its cells, without a new roll.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameRun.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/InventoryItemBase.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Per box: (cell, item id, amount) of every filled cell.
using Cells = std::vector<std::tuple<std::size_t, std::uint32_t, std::uint32_t>>;
using Boxes = std::map<std::string, Cells>;

// Takes in the boxes tagged "Resource" and passes over those already flagged for destruction,
// which can still be found until they are gone. The outer map is keyed by uniqueName, so the order
// in which the scene lists its boxes does not matter.
Boxes SavedBoxes() {
    Boxes boxes;
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true)) {
        if (box->GetGameObject().IsDestroyFlagged() || !box->GetGameObject().CompareTag("Resource")) continue;
        // Creates the entry before looking at the cells, so a box with nothing in it is still
        // listed, with no cells. A box that disappears on the second run therefore differs from
        // one that is merely empty.
        Cells& cells = boxes[box->uniqueName];
        for (std::size_t index = 0; index < box->Items().size(); ++index)
            if (const game::InventoryItemBase* item = box->Items()[index].Get())
                cells.emplace_back(index, item->ID(), item->CurrentStackSize());
    }
    return boxes;
}

int Count(const std::vector<platform::LogEntry>& entries, std::string_view text) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const platform::LogEntry& e) {
        return e.message.find(text) != std::string::npos;
    }));
}

// Being in the scene is not enough: until the save manager reports that it has loaded, the boxes
// may not hold their restored contents yet.
bool InForest() {
    auto* saves = game::LocationSaveManager::Instance();
    return platform::SceneManager::GetActiveScene().name == "Level02" && saves && saves->IsLoaded();
}

TEST(Level02Save, ARevisitKeepsEveryItemOfEveryBox) {
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 40;

    Boxes atQuit;
    bool taken = false;
    {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        int frame = 0;
        ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                      if (!InForest()) return;
                      // The item is taken on the tenth loaded frame, well before the run's 40
                      // frames end, so that the quit saves a box that differs from its original
                      // roll.
                      if (++frame == 10)
                          for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true))
                              if (box->uniqueName == "Box_1" && !box->Items().empty() && box->Items()[0]) {
                                  box->RemoveItem(0);
                                  taken = true;
                              }
                      // Replaced on each loaded frame; the last one stands for the state at the
                      // quit, after the item was taken.
                      atQuit = SavedBoxes();
                  }),
                  0);
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.message;
    }
    ASSERT_TRUE(taken) << "Box_1 rolled nothing to take";
    // Checks by name that these boxes were recorded, so the later comparison cannot pass just
    // because both runs missed the same box.
    for (const char* name : {"Box_1", "Box_2", "Box_3", "Crate_1", "Breakable_1", "Covered_1", "Companion_1",
                             "WalkerRemains_1"})
        EXPECT_TRUE(atQuit.count(name)) << name;

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    std::optional<Boxes> restored;
    // Starts as true, the failing value, so the expectation below holds only if the key was really
    // looked up and not found.
    bool homeRecord = true;
    options.frames = 10;
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                  // Takes the first loaded frame alone, before anything in the second run could
                  // change the boxes.
                  if (!InForest() || restored) return;
                  restored = SavedBoxes();
                  homeRecord = game::PrefsStore::HasKey(game::LocationSaveManager::SaveKey("HomeLocation"));
              }),
              0);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(*restored, atQuit);
    EXPECT_FALSE(homeRecord) << "the forest was written under its own name, not the stale home's";
    const std::vector<platform::LogEntry> entries = log.Entries();
    // Equal contents alone could come from a repeated roll with the same result; the absence of
    // the log line rules that out.
    EXPECT_EQ(Count(entries, "[Loot] Box_1 rolled"), 0) << "a revisit rolls nothing";
    for (const auto& entry : entries) EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.message;
}

// The loot piles the spawner lays on a fresh visit, each as "x,z: id x amount ...".
std::vector<std::string> LootPiles() {
    std::vector<std::string> piles;
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true)) {
        platform::GameObject& object = box->GetGameObject();
        if (object.IsDestroyFlagged() || !object.Name().starts_with("LootPile")) continue;
        const platform::Vector3 at = object.GetTransform().Position();
        // Positions are rounded to whole units, so 12.6 becomes 13 and a tiny difference after
        // saving and loading does not usually change the text.
        std::string pile = std::to_string(static_cast<int>(std::lround(at.x))) + "," +
                           std::to_string(static_cast<int>(std::lround(at.z))) + ":";
        // Each filled cell adds a space and "id x amount", so an empty pile ends in a bare colon.
        // The test below tells the two apart by searching for ": ".
        for (const auto& cell : box->Items())
            if (cell) pile += " " + std::to_string(cell->ID()) + "x" + std::to_string(cell->CurrentStackSize());
        piles.push_back(pile);
    }
    // Sorting makes the lists comparable, since the order in which objects are found may differ
    // between a fresh and a restored scene.
    std::sort(piles.begin(), piles.end());
    return piles;
}

// A restart in the forest restores it instead of spawning it again: the loot
// piles laid on the first visit come back where they lay, holding what they held.
TEST(Level02Save, ARestartKeepsTheSpawnedLootPiles) {
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 20;
    std::vector<std::string> atQuit;
    {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                      if (InForest()) atQuit = LootPiles();
                  }),
                  0);
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "first run: " << entry.message;
    }
    // A fixed count is required first; otherwise two runs without piles would compare as equal.
    ASSERT_EQ(atQuit.size(), 3u) << ::testing::PrintToString(atQuit);
    for (const std::string& pile : atQuit) EXPECT_NE(pile.find(": "), std::string::npos) << "an empty pile: " << pile;

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    std::optional<std::vector<std::string>> restored;
    options.frames = 10;
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                  // Read on the first loaded frame, so the piles must come from the restore
                  // itself.
                  if (InForest() && !restored) restored = LootPiles();
              }),
              0);
    ASSERT_TRUE(restored.has_value());
    // Confirms the path taken: matching piles could also result from spawning the same ones again.
    EXPECT_EQ(Count(log.Entries(), "the location is restored, nothing spawned"), 1);
    EXPECT_EQ(*restored, atQuit);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "after the restart: " << entry.message;
}

} // namespace
