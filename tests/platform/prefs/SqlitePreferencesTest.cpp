// What the SQLite store puts on disk and when: nothing before Save, everything
// pending at Save, and what happens when the file or its folder misbehaves.

#include "platform/prefs/SqlitePreferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/prefs/SqliteConnection.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/SqliteInspection.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace platform {
namespace {

using testing::TemporaryFolder;

// The tests write through one SqlitePreferences and judge the result from outside it: by a second
// store opened on the same path, by plain SQL on the file, or by the file's bytes. The fixture
// gives a test its own folder and collects the log, so warnings and errors can be checked along
// with the data. Most of the cases turn on the gap between what a store holds in memory and what
// its last Save left in the file, and on the file being damaged, locked, removed or swapped in
// that gap.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held, or creates it, so it serves both for ruining an existing
// database and for planting a file before the first open. The stream closes on return, so the
// bytes are written out before the store looks at them.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class SqlitePreferencesTest : public ::testing::Test {
protected:
    // The path is spelled out here instead of asked from the store, so that tests can open, damage
    // or remove the file on their own. The first test checks that OpenInFolder picks the same
    // name.
    std::filesystem::path File() const { return folder_ / "prefs.sqlite"; }

    TemporaryFolder folder_;
    MemoryLogSink log_;
    // Built from log_, so it must stay declared after it: members are constructed in this order
    // and destroyed in reverse, which ends the scope before the sink goes.
    ScopedLogSink logScope_{log_, true};
};

TEST_F(SqlitePreferencesTest, OpeningCreatesAnEmptyStoreInTheFolder) {
    auto store = SqlitePreferences::OpenInFolder(folder_.Path());
    EXPECT_EQ(store->Path(), File());
    EXPECT_TRUE(std::filesystem::exists(File()));
    // The count reads ints, floats and strings, which SQLite must find to run the query, so
    // opening has to create the tables as well as the file.
    EXPECT_EQ(testing::RowCount(File()), 0);
    EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST_F(SqlitePreferencesTest, UnsavedWritesAreNotOnDisk) {
    SqlitePreferences writer(File());
    writer.SetInt("saved int", 1);
    writer.SetString("kind changes later", "text");
    writer.SetFloat("deleted later", 0.5f);
    ASSERT_TRUE(writer.Save());

    // One change of each sort is left pending: an overwrite, a new key, a key that moves from the
    // strings table to ints, and a deletion.
    writer.SetInt("saved int", 2);
    writer.SetInt("new int", 3);
    writer.SetInt("kind changes later", 4);
    writer.DeleteKey("deleted later");

    {
        // This second store loads from the file while the writer is still open, so it sees the
        // last save and none of the writer's pending changes.
        SqlitePreferences reader(File());
        EXPECT_EQ(reader.GetInt("saved int"), 1);
        EXPECT_FALSE(reader.HasKey("new int"));
        EXPECT_EQ(reader.GetString("kind changes later"), "text");
        // Asking for the wrong kind gives the default. The -1 tells that apart from the pending
        // value 4, which would show up here if it had leaked to disk.
        EXPECT_EQ(reader.GetInt("kind changes later", -1), -1);
        EXPECT_EQ(reader.GetFloat("deleted later"), 0.5f);
    }

    ASSERT_TRUE(writer.Save());
    SqlitePreferences reader(File());
    EXPECT_EQ(reader.GetInt("saved int"), 2);
    EXPECT_EQ(reader.GetInt("new int"), 3);
    EXPECT_EQ(reader.GetInt("kind changes later"), 4);
    EXPECT_FALSE(reader.HasKey("deleted later"));
    // The three rows are saved int, new int and kind changes later, all in ints. A leftover text
    // row would make it four, which the reader's checks above might not notice.
    EXPECT_EQ(testing::RowCount(File()), 3) << "a replaced kind leaves no row behind in the old kind's table";
}

TEST_F(SqlitePreferencesTest, DeleteAllThenSaveEmptiesTheFile) {
    SqlitePreferences store(File());
    store.SetInt("i", 1);
    store.SetFloat("f", 2.0f);
    store.SetString("s", "3");
    ASSERT_TRUE(store.Save());
    ASSERT_EQ(testing::RowCount(File()), 3);

    store.DeleteAll();
    // The temporary store is gone at the end of this statement, before the save below touches the
    // file.
    EXPECT_EQ(SqlitePreferences(File()).GetInt("i"), 1) << "DeleteAll reaches the disk only at Save";
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(testing::RowCount(File()), 0);

    // The order inside one save matters: the write to s comes before DeleteAll and must be
    // dropped, while kept comes after it and must survive. That leaves exactly one row.
    store.SetString("s", "after");
    store.DeleteAll();
    store.SetInt("kept", 5);
    ASSERT_TRUE(store.Save());
    SqlitePreferences reader(File());
    EXPECT_FALSE(reader.HasKey("s"));
    EXPECT_EQ(reader.GetInt("kept"), 5);
    EXPECT_EQ(testing::RowCount(File()), 1);
}

// Each way of breaking the file between two saves, and how to mend it.
struct SaveFailure {
    // Used both as the trace label and as the name of the case's subfolder, so it must be unique
    // and valid as a folder name.
    const char* name;
    // Runs while the store is open, after one good save and with further changes pending.
    std::function<void(const std::filesystem::path& folder)> breakIt;
    // Only makes the path usable again and does not bring the old database back, so the next save
    // has to build a new file.
    std::function<void(const std::filesystem::path& folder)> mendIt;
    const char* reason;  // part of SQLite's message in the log line
};

// The cases cover a path that is gone, a path holding bytes without SQLite's header, and a path
// that is a directory. Each reason must match the wording SQLite uses for that error.
std::vector<SaveFailure> SaveFailures() {
    return {
        {"folder removed", [](const std::filesystem::path& folder) { std::filesystem::remove_all(folder); },
         [](const std::filesystem::path& folder) { std::filesystem::create_directories(folder); },
         "unable to open database file"},
        {"file replaced by something that is not a database",
         [](const std::filesystem::path& folder) { WriteBytes(folder / "prefs.sqlite", std::string(4096, 'G')); },
         [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "prefs.sqlite"); },
         "file is not a database"},
        {"file replaced by a folder",
         [](const std::filesystem::path& folder) {
             // The file has to go first, since a directory cannot be created where a file of that
             // name stands.
             std::filesystem::remove(folder / "prefs.sqlite");
             std::filesystem::create_directory(folder / "prefs.sqlite");
         },
         [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "prefs.sqlite"); },
         "unable to open database file"},
    };
}

TEST_F(SqlitePreferencesTest, AFailedSaveLogsAndKeepsEveryWritePending) {
    for (const auto& failure : SaveFailures()) {
        SCOPED_TRACE(failure.name);
        // The sink is shared by all rounds, so it is emptied to let the count below cover this
        // round's failure alone.
        log_.Clear();
        std::filesystem::path folder = folder_ / failure.name;
        std::filesystem::create_directories(folder);
        auto store = SqlitePreferences::OpenInFolder(folder);
        store->SetInt("saved before", 1);
        ASSERT_TRUE(store->Save());
        store->SetInt("pending", 2);
        store->DeleteKey("saved before");
        store->SetString("pending text", "t");

        failure.breakIt(folder);
        EXPECT_FALSE(store->Save());
        auto errors = log_.Errors();
        // Stops the test here when the count is wrong, because the next lines index errors[0].
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this checks a
        // prefix.
        EXPECT_EQ(errors[0].message.rfind("[PlayerPrefs] Save failed: ", 0), 0u) << errors[0].message;
        EXPECT_NE(errors[0].message.find(failure.reason), std::string::npos) << errors[0].message;
        EXPECT_TRUE(store->HasUnsavedChanges());
        EXPECT_EQ(store->GetInt("pending"), 2);

        // A write made after the failure has to join the ones that are still pending, and the
        // retry below must carry both.
        store->SetFloat("set after the failure", 0.75f);
        failure.mendIt(folder);
        ASSERT_TRUE(store->Save());
        EXPECT_FALSE(store->HasUnsavedChanges());
        SqlitePreferences reader(folder / "prefs.sqlite");
        EXPECT_EQ(reader.GetInt("pending"), 2);
        EXPECT_EQ(reader.GetString("pending text"), "t");
        EXPECT_EQ(reader.GetFloat("set after the failure"), 0.75f);
        // The deletion was pending when the save failed. Had it been forgotten, rebuilding the
        // file from the store's values would bring this key back.
        EXPECT_FALSE(reader.HasKey("saved before"));
    }
}

// Another process holding the file (a second copy of the game) makes the save
// fail once the busy wait runs out; the file it leaves is still the old one, so
// the retried save must remove the row the key had before the failure.
TEST_F(SqlitePreferencesTest, ASaveAgainstALockedFileFailsAndSucceedsOnceReleased) {
    SqlitePreferences store(File());
    // The lock below is never released while the save waits: waiting the full two seconds shows nothing more.
    store.SetLockWait(std::chrono::milliseconds(50));
    store.SetInt("k", 1);
    store.SetInt("deleted", 2);
    ASSERT_TRUE(store.Save());

    store.SetString("k", "string now");
    store.DeleteKey("deleted");
    {
        // A second connection in the same process takes the place of the other game. Closing it at
        // the end of the block ends its transaction and frees the lock.
        SqliteConnection other(File());
        other.Execute("BEGIN EXCLUSIVE");
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log_.Contains("[PlayerPrefs] Save failed: database is locked", LogLevel::Error));
    }
    // By now k is an int on disk, a string in the failed save and a float in memory. The retry has
    // to clear the int row, although the kind just replaced in memory was the string.
    store.SetFloat("k", 0.5f);
    ASSERT_TRUE(store.Save());

    SqlitePreferences reader(File());
    EXPECT_EQ(reader.GetFloat("k"), 0.5f);
    EXPECT_FALSE(reader.HasKey("deleted"));
    EXPECT_EQ(testing::RowCount(File()), 1) << "the int row of k and the deleted key are gone";
}

// A file made again from nothing must get every value the game holds, not only
// the changes since the last save, or the earlier saves would be lost.
TEST_F(SqlitePreferencesTest, AFileDeletedWhileRunningGetsEveryValueAtTheNextSave) {
    SqlitePreferences store(File());
    store.SetInt("old", 1);
    store.SetString("also old", "x");
    ASSERT_TRUE(store.Save());
    // On POSIX systems a removed file stays usable to whoever has it open, so a save through the
    // old connection could succeed and still leave nothing at this path.
    std::filesystem::remove(File());

    store.SetInt("new", 2);
    ASSERT_TRUE(store.Save());
    SqlitePreferences reader(File());
    EXPECT_EQ(reader.GetInt("old"), 1);
    EXPECT_EQ(reader.GetString("also old"), "x");
    EXPECT_EQ(reader.GetInt("new"), 2);
}

// The store keeps its connection between saves: a file moved into its place
// (a backup put back, say) is the one the next save writes to, not the one the
// connection had open.
TEST_F(SqlitePreferencesTest, AFileMovedIntoPlaceTakesTheNextSave) {
    SqlitePreferences store(File());
    store.SetInt("mine", 1);
    ASSERT_TRUE(store.Save());
    {
        // The backup sits in the same folder, so the move is a plain rename within one file
        // system, and the block closes its store before the file is moved.
        SqlitePreferences backup(folder_ / "backup.sqlite");
        backup.SetInt("restored", 7);
        ASSERT_TRUE(backup.Save());
    }
    std::filesystem::rename(folder_ / "backup.sqlite", File());

    store.SetInt("later", 2);
    ASSERT_TRUE(store.Save());
    SqlitePreferences reader(File());
    // Unlike a file made from nothing, this one has content of its own, which the save must add to
    // and not wipe. The test leaves open what becomes of mine.
    EXPECT_EQ(reader.GetInt("restored"), 7);
    EXPECT_EQ(reader.GetInt("later"), 2);
}

TEST_F(SqlitePreferencesTest, AFileThatCannotBeOpenedIsNamedAndLeftAlone) {
    struct OpenFailure {
        const char* name;
        std::function<void(const std::filesystem::path& file)> prepare;
        const char* reason;
    };
    // Each prepare gets a path in a new, empty folder. Removing that folder works only because it
    // is empty, and the newer format case creates a database that has a version number but no
    // tables.
    const std::vector<OpenFailure> failures = {
        {"missing folder", [](const std::filesystem::path& file) { std::filesystem::remove(file.parent_path()); },
         "unable to open database file"},
        {"not a database", [](const std::filesystem::path& file) { WriteBytes(file, "hello, not sqlite"); },
         "file is not a database"},
        {"newer format",
         [](const std::filesystem::path& file) { testing::ExecuteSql(file, "PRAGMA user_version = 7"); },
         "preferences format 7"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        std::filesystem::path folder = folder_ / failure.name;
        std::filesystem::create_directories(folder);
        std::filesystem::path file = folder / "prefs.sqlite";
        failure.prepare(file);
        // A file that does not exist reads as an empty string, so the comparison at the end also
        // works for the missing folder.
        std::string before = ReadBytes(file);
        try {
            SqlitePreferences store(file);
            // Reached only when the constructor did not throw. An exception of another type is not
            // caught below and fails the test as well.
            ADD_FAILURE() << "opened";
        } catch (const PreferencesError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(failure.reason), std::string::npos) << message;
        }
        // Opening must check the file before it writes to it: creating tables or setting the
        // version first would change these bytes.
        EXPECT_EQ(ReadBytes(file), before);
    }
}

// Rows edited by hand into values the game cannot hold are skipped with a
// warning naming them, and stay on disk as they were.
TEST_F(SqlitePreferencesTest, UnreadableRowsAreSkippedAndKept) {
    {
        SqlitePreferences store(File());
        store.SetInt("good", 1);
        ASSERT_TRUE(store.Save());
    }
    // 4294967296 is 2 to the power 32, one past the largest unsigned 32-bit value. The row for
    // good is valid text, but its key already exists in ints, so one key would have two kinds.
    testing::ExecuteSql(File(),
                        "INSERT INTO ints VALUES('text in ints', 'abc');"
                        "INSERT INTO ints VALUES('too big', 4294967296);"
                        "INSERT INTO floats VALUES('bits out of range', -1);"
                        "INSERT INTO floats VALUES('real bits', 1.5);"
                        "INSERT INTO strings VALUES('good', 'twice');"
                        "INSERT INTO strings VALUES('blob', x'00ff');");
    SqlitePreferences store(File());
    EXPECT_EQ(store.GetInt("good"), 1);
    // The key good is missing from this list because its int row still answers; only its second
    // row, in strings, is skipped, and that is checked on its own below.
    for (const char* key : {"text in ints", "too big", "bits out of range", "real bits", "blob"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log_.Contains(std::string("Skipped key '") + key + "'", LogLevel::Warning)) << key;
    }
    EXPECT_TRUE(log_.Contains("Skipped key 'good' in table strings", LogLevel::Warning));

    store.SetInt("another", 2);
    ASSERT_TRUE(store.Save());
    // Seven rows were there before the save: three in ints, two in floats and two in strings. The
    // save adds another and removes none.
    EXPECT_EQ(testing::RowCount(File()), 8);
}

// A skipped row is not lost when the game writes its key again (the snapshot
// it saves at every quit, say): that save moves the row aside first, and every
// copy stands, whatever the later saves write.
TEST_F(SqlitePreferencesTest, ASkippedRowIsKeptAsideBeforeItsKeyIsWrittenAgain) {
    {
        SqlitePreferences store(File());
        store.SetInt("twice", 1);
        ASSERT_TRUE(store.Save());
    }
    // Three unreadable rows: a BLOB where text belongs, a text row whose key is already an int,
    // and a real number in floats. The runs below write the first two keys and leave the third
    // alone.
    testing::ExecuteSql(File(),
                        "INSERT INTO strings VALUES('DataPlayerPrefs', x'00ff10');"
                        "INSERT INTO strings VALUES('twice', 'as text');"
                        "INSERT INTO floats VALUES('untouched', 1.5);");
    // The first run has to move rows aside before writing. The second finds its keys readable and
    // must not add to or replace the kept copies.
    for (int run = 0; run < 2; ++run) {
        SqlitePreferences store(File());
        EXPECT_EQ(store.HasKey("DataPlayerPrefs"), run > 0) << "the BLOB is skipped";
        store.SetString("DataPlayerPrefs", "{\"run\":" + std::to_string(run) + "}");
        store.SetInt("twice", 2 + run);
        ASSERT_TRUE(store.Save());
        // The log is not cleared between runs, so looking for these messages in the second run
        // would only find the first run's again.
        if (run == 0) {
            EXPECT_TRUE(log_.Contains("Kept key 'DataPlayerPrefs' of table strings aside", LogLevel::Warning));
            EXPECT_TRUE(log_.Contains("Kept key 'twice' of table strings aside", LogLevel::Warning));
        }
    }
    SqliteConnection db(File());
    // hex gives the raw bytes of text and BLOB alike, so both can be compared as strings, and
    // rowid puts them in the order they were kept.
    SqliteStatement kept(db, "SELECT key, fromTable, hex(value) FROM unreadable ORDER BY rowid");
    std::vector<std::string> rows;
    while (kept.Step()) rows.push_back(kept.ColumnText(0) + "|" + kept.ColumnText(1) + "|" + kept.ColumnText(2));
    // 61732074657874 is the text "as text" in hexadecimal. Comparing the whole list also shows
    // that the second run kept nothing more.
    EXPECT_EQ(rows, (std::vector<std::string>{"DataPlayerPrefs|strings|00FF10", "twice|strings|61732074657874"}));
    EXPECT_EQ(db.QueryInt("SELECT count(*) FROM floats WHERE key = 'untouched'"), 1) << "a key not written stays put";
    SqlitePreferences reopened(File());
    EXPECT_EQ(reopened.GetString("DataPlayerPrefs"), "{\"run\":1}");
    EXPECT_EQ(reopened.GetInt("twice"), 3);
}

}  // namespace
}  // namespace platform
