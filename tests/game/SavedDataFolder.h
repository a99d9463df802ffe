#pragma once
// A data folder of the shipped game with a player's save in it, to copy and
// tamper with: the seed is made once by a real run (some gold, an item in the
// inventory, a save point at quit), and each copy can have stored texts put
// under the platform store's keys or under the keys of the game's preferences
// snapshot, as a player's editor or a damaged disk would leave them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/items/InventoryManager.h"
#include "platform/prefs/SqlitePreferences.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {

class SavedDataFolder {
public:
    static constexpr const char* kSnapshotKey = "DataPlayerPrefs";
    static constexpr std::int32_t kSeedGoldGrant = 100;

    // The seed, made on first use and kept for the test binary's run.
    static const std::filesystem::path& Seed() {
        static const std::unique_ptr<platform::testing::TemporaryFolder> seed = [] {
            auto folder = std::make_unique<platform::testing::TemporaryFolder>();
            BootedGame run(folder->Path());
            EXPECT_TRUE(run.StartUp(true));
            if (auto* manager = game::GameManager::Instance()) manager->Currency().AddGold(kSeedGoldGrant, "Seed");
            if (auto* items = game::InventoryManager::Current()) {
                EXPECT_TRUE(items->AddItem(21, "Seed", 7));
            }
            run.Engine().Quit();
            ExpectNoErrors(run.log);
            return folder;
        }();
        return seed->Path();
    }

    // A fresh copy of the seed.
    SavedDataFolder() {
        std::filesystem::copy(Seed(), folder_.Path(), std::filesystem::copy_options::recursive);
    }

    const std::filesystem::path& Path() const { return folder_.Path(); }
    std::filesystem::path Database() const { return folder_ / platform::SqlitePreferences::FileName; }

    // Text under a key of the platform store.
    void PutStored(const std::string& key, const std::string& text) {
        platform::SqlitePreferences store(Database());
        store.SetString(key, text);
        ASSERT_TRUE(store.Save());
    }
    std::optional<std::string> Stored(const std::string& key) const {
        platform::SqlitePreferences store(Database());
        if (!store.HasKey(key)) return std::nullopt;
        return store.GetString(key);
    }

    // An entry of the snapshot's string table, replaced or added (`entry` is the
    // whole {"Key":..., "Value":...} object, so that its shape can be wrong too).
    void PutSnapshotEntry(const char* list, const nlohmann::ordered_json& entry) {
        nlohmann::ordered_json snapshot = nlohmann::ordered_json::parse(Stored(kSnapshotKey).value_or("{}"));
        nlohmann::ordered_json& rows = snapshot[list];
        if (!rows.is_array()) rows = nlohmann::ordered_json::array();
        if (entry.contains("Key"))
            for (auto it = rows.begin(); it != rows.end(); ++it)
                if (it->is_object() && it->contains("Key") && (*it)["Key"] == entry["Key"]) {
                    rows.erase(it);
                    break;
                }
        rows.push_back(entry);
        PutStored(kSnapshotKey, snapshot.dump());
    }
    void PutSnapshotString(const std::string& key, const std::string& text) {
        PutSnapshotEntry("listSting", {{"Key", key}, {"Value", text}});
    }

private:
    platform::testing::TemporaryFolder folder_;
};

}  // namespace gametest
