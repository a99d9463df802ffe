#pragma once
// The player's preferences in an SQLite file, normally "prefs.sqlite" in the data
// folder. Every value is read into memory when the store opens; writes change
// memory only, and Save commits everything set or deleted since the last Save in
// one transaction, so a crash or a kill at any moment leaves either the whole
// previous save or the whole new one on disk.
//
// The file holds three tables, one per kind: ints(key, value),
// floats(key, bits) and strings(key, value). Floats are kept as their 32-bit
// pattern, because SQLite would turn -0.0 into 0 and NaN into NULL.
//
// The store keeps one connection open between saves, with its statements ready
// and SQLite's page cache warm. Before each Save it checks that the path still
// names the file that connection has open: a file deleted or replaced, or a
// folder removed behind the game's back, makes it open the path afresh, which
// fails the save (or, once the folder exists again, gives the new file a complete
// copy) instead of writing into a file nobody can see.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/PreferencesStore.h"
#include "platform/runtime/Errors.h"

namespace platform {

// The preferences file could not be opened or read.
class PreferencesError : public Error {
public:
    using Error::Error;
};

class SqlitePreferences final : public PreferencesStore {
public:
    static constexpr std::string_view FileName = "prefs.sqlite";

    // Opens the file, creating it (not its folder) when missing, and reads every
    // value. Throws PreferencesError naming the file when it cannot be opened or
    // is not a preferences database; the file is then left as it was. Rows that
    // cannot be read as their table's kind (or whose key another table holds
    // already) are skipped with a warning and left on disk untouched until their
    // key is written again: that Save first moves them, in its transaction, to
    // the table unreadable(key, fromTable, value), where every copy stays.
    explicit SqlitePreferences(std::filesystem::path databaseFile);
    ~SqlitePreferences() override;

    // The store of a data folder: <folder>/prefs.sqlite.
    static std::unique_ptr<SqlitePreferences> OpenInFolder(const std::filesystem::path& folder);

    const std::filesystem::path& Path() const { return path_; }

    // How long a Save waits for another process's lock on the file before it
    // fails (two seconds unless set); kept when the file is opened afresh.
    void SetLockWait(std::chrono::milliseconds wait);

protected:
    PreferenceTable& Table() override { return table_; }
    const PreferenceTable& Table() const override { return table_; }
    bool Commit() override;

private:
    struct OpenFile;
    // The kept connection, opened again when the path names another file.
    OpenFile& Connect();

    std::filesystem::path path_;
    std::unique_ptr<OpenFile> open_;
    std::optional<std::chrono::milliseconds> lockWait_;
    PreferenceTable table_;
    // Rows left on disk at open: key and the table holding them.
    std::vector<std::pair<std::string, PreferenceKind>> skipped_;
};

}  // namespace platform
