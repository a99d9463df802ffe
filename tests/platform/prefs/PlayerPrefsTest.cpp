/*
 * Checks the static PlayerPrefs calls, which hold no values themselves and pass each request to
 * the one store bound at the time. A ScopedBinding sets that store and clears it when its block
 * ends, so the binding is process-wide state that each test must leave empty for the next. The
 * tests cover calls with no store, forwarding in both directions, refusal of a second store, the
 * kinds of store that the open functions make, and a save that fails.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace platform {
namespace {

TEST(PlayerPrefsTest, EveryCallWithoutABoundStoreThrows) {
    // Stops the test if a store is still bound, since the calls below would then succeed and the
    // failures would mislead.
    ASSERT_EQ(PlayerPrefs::Current(), nullptr);
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"GetInt", [] { PlayerPrefs::GetInt("k"); }},        {"GetFloat", [] { PlayerPrefs::GetFloat("k"); }},
        {"GetString", [] { PlayerPrefs::GetString("k"); }},  {"SetInt", [] { PlayerPrefs::SetInt("k", 1); }},
        {"SetFloat", [] { PlayerPrefs::SetFloat("k", 1); }}, {"SetString", [] { PlayerPrefs::SetString("k", "v"); }},
        {"HasKey", [] { PlayerPrefs::HasKey("k"); }},        {"DeleteKey", [] { PlayerPrefs::DeleteKey("k"); }},
        {"DeleteAll", [] { PlayerPrefs::DeleteAll(); }},     {"Save", [] { PlayerPrefs::Save(); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const InvalidOperationError& error) {
            // Matching the text as well as the type ties the error to the missing store and not to
            // some other invalid operation.
            EXPECT_NE(std::string(error.what()).find("PlayerPrefs has no preferences store"), std::string::npos)
                << error.what();
        }
    }
}

TEST(PlayerPrefsTest, ForwardsToTheBoundStore) {
    MemoryPreferences store;
    {
        PlayerPrefs::ScopedBinding binding(store);
        EXPECT_EQ(PlayerPrefs::Current(), &store);
        PlayerPrefs::SetInt("i", 3);
        PlayerPrefs::SetFloat("f", 0.5f);
        PlayerPrefs::SetString("s", "text");
        PlayerPrefs::SetInt("gone", 1);
        PlayerPrefs::DeleteKey("gone");
        // Read straight from the store and before any Save, so the facade must have passed the
        // writes on at once.
        EXPECT_EQ(store.GetInt("i"), 3);
        EXPECT_EQ(store.GetFloat("f"), 0.5f);
        EXPECT_EQ(store.GetString("s"), "text");
        EXPECT_FALSE(store.HasKey("gone"));

        store.SetInt("from the store", 9);
        EXPECT_EQ(PlayerPrefs::GetInt("from the store"), 9);
        EXPECT_EQ(PlayerPrefs::GetInt("missing", 4), 4);
        // Key "i" holds the int 3, and the result must be the default 1.5, not 3 converted to 3.0.
        EXPECT_EQ(PlayerPrefs::GetFloat("i", 1.5f), 1.5f) << "another kind reads as the default";
        EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
        EXPECT_TRUE(PlayerPrefs::HasKey("s"));

        PlayerPrefs::Save();
        EXPECT_FALSE(store.HasUnsavedChanges());
        PlayerPrefs::DeleteAll();
        EXPECT_FALSE(store.HasKey("i"));
    }
    // The binding ended with the block above while the store is still alive, so no dangling
    // pointer stays behind.
    EXPECT_EQ(PlayerPrefs::Current(), nullptr);
}

TEST(PlayerPrefsTest, OnlyOneStoreIsBoundAtATime) {
    MemoryPreferences first;
    MemoryPreferences second;
    PlayerPrefs::ScopedBinding binding(first);
    EXPECT_THROW(PlayerPrefs::Bind(&second), InvalidOperationError);
    // The refused Bind must leave the earlier binding as it was.
    EXPECT_EQ(PlayerPrefs::Current(), &first);
    EXPECT_NO_THROW(PlayerPrefs::Bind(&first)) << "binding the same store again is harmless";
}

TEST(PlayerPrefsTest, OpenMakesTheDataFolderStore) {
    testing::TemporaryFolder folder;
    auto store = PlayerPrefs::Open(folder.Path());
    ASSERT_NE(dynamic_cast<SqlitePreferences*>(store.get()), nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sqlite"));
    {
        PlayerPrefs::ScopedBinding binding(*store);
        PlayerPrefs::SetInt("LaunchCount", 1);
        PlayerPrefs::Save();
    }
    // A second store on the same file sees what was written to disk, not the first store's memory,
    // so this shows that Save reached the file.
    EXPECT_EQ(SqlitePreferences(folder / "prefs.sqlite").GetInt("LaunchCount"), 1);

    auto memory = PlayerPrefs::OpenInMemory();
    ASSERT_NE(dynamic_cast<MemoryPreferences*>(memory.get()), nullptr);
}

TEST(PlayerPrefsTest, AFailedSaveThroughTheFacadeLogsInsteadOfThrowing) {
    MemoryLogSink log;
    ScopedLogSink logScope(log, true);
    testing::TemporaryFolder folder;
    std::filesystem::path dataFolder = folder / "data";
    // A subfolder is used so that it can be deleted below while the temporary folder itself
    // remains.
    std::filesystem::create_directories(dataFolder);
    auto store = PlayerPrefs::Open(dataFolder);
    PlayerPrefs::ScopedBinding binding(*store);
    PlayerPrefs::SetInt("k", 1);
    // Removing the folder under an open store is what makes the next Save fail.
    std::filesystem::remove_all(dataFolder);

    EXPECT_NO_THROW(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains("[PlayerPrefs] Save failed: ", LogLevel::Error));
    // The change still counts as unsaved after the failure, so it is not mistaken for stored data.
    EXPECT_TRUE(store->HasUnsavedChanges());
}

}  // namespace
}  // namespace platform
