#include "platform/prefs/SqlitePreferences.h"

#include <sys/stat.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/SqliteConnection.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {

constexpr std::int64_t kSchemaVersion = 1;

// Kept in the order of PreferenceKind.
constexpr const char* kTableNames[] = {"ints", "floats", "strings"};

constexpr const char* kCreateSchema =
    "CREATE TABLE IF NOT EXISTS ints(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS floats(key TEXT PRIMARY KEY NOT NULL, bits INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS strings(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

// Saves are rare (a few a session) and must survive power loss, so: the rollback
// journal, which leaves one file at rest and no -wal/-shm companions to lose when
// the folder is copied or backed up, and synchronous FULL, which syncs the journal
// before the database is touched and the database before the commit completes.
// A kill can never undo a finished Save; a power cut can at worst undo the last.
void Configure(SqliteConnection& db) {
    db.Execute("PRAGMA journal_mode = DELETE");
    db.Execute("PRAGMA synchronous = FULL");
}

// The schema version of an open file, creating the schema in a new, empty one.
// Runs inside the caller's transaction when there is one.
std::int64_t PrepareSchema(SqliteConnection& db, const std::filesystem::path& path) {
    std::int64_t version = db.QueryInt("PRAGMA user_version");
    if (version == 0) {
        db.Execute(kCreateSchema);
    } else if (version != kSchemaVersion) {
        throw SqliteFailure(path.string() + " has preferences format " + std::to_string(version) +
                            ", which this build does not know");
    }
    return version;
}

// The statements of a save, each prepared the first time a save needs it (most
// saves write a few keys of one kind) and kept for the connection's later saves.
class Writer {
public:
    explicit Writer(SqliteConnection& db) : db_(db) {}

    // Writes the key's value, first removing the row of another kind it replaces.
    void Put(const std::string& key, const PreferenceValue& value, std::optional<PreferenceKind> stored) {
        PreferenceKind kind = KindOf(value);
        if (stored && *stored != kind) Delete(key, *stored);
        SqliteStatement& upsert = Prepared(upserts_, kUpserts, kind);
        upsert.Bind(1, key);
        if (const int* i = std::get_if<int>(&value))
            upsert.Bind(2, std::int64_t{*i});
        else if (const float* f = std::get_if<float>(&value))
            upsert.Bind(2, std::int64_t{std::bit_cast<std::uint32_t>(*f)});
        else
            upsert.Bind(2, std::string_view(std::get<std::string>(value)));
        upsert.Run();
    }

    void Delete(const std::string& key, PreferenceKind stored) { Prepared(deletes_, kDeletes, stored).Bind(1, key).Run(); }

private:
    // Kept in the order of PreferenceKind.
    static constexpr const char* kUpserts[] = {"INSERT OR REPLACE INTO ints(key, value) VALUES(?1, ?2)",
                                               "INSERT OR REPLACE INTO floats(key, bits) VALUES(?1, ?2)",
                                               "INSERT OR REPLACE INTO strings(key, value) VALUES(?1, ?2)"};
    static constexpr const char* kDeletes[] = {"DELETE FROM ints WHERE key = ?1", "DELETE FROM floats WHERE key = ?1",
                                               "DELETE FROM strings WHERE key = ?1"};

    SqliteStatement& Prepared(std::unique_ptr<SqliteStatement> (&statements)[3], const char* const (&sql)[3],
                              PreferenceKind kind) {
        const auto index = static_cast<std::size_t>(kind);
        if (!statements[index]) statements[index] = std::make_unique<SqliteStatement>(db_, sql[index]);
        return *statements[index];
    }

    SqliteConnection& db_;
    std::unique_ptr<SqliteStatement> upserts_[3];
    std::unique_ptr<SqliteStatement> deletes_[3];
};

// Which file a path names now; nothing when it names none.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const FileId&, const FileId&) = default;
};

std::optional<FileId> IdOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
}

void DeleteEverything(SqliteConnection& db) {
    for (const char* table : kTableNames) db.Execute((std::string("DELETE FROM ") + table).c_str());
}

// Why a stored row cannot be a value of its table's kind, or "" when it can.
std::string ReadRow(const SqliteStatement& row, PreferenceKind kind, PreferenceValue& out) {
    switch (kind) {
        case PreferenceKind::Int: {
            if (!row.ColumnIsInteger(1)) return "its value is not an integer";
            std::int64_t value = row.ColumnInt(1);
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
                return "its value " + std::to_string(value) + " does not fit 32 bits";
            out = static_cast<int>(value);
            return {};
        }
        case PreferenceKind::Float: {
            if (!row.ColumnIsInteger(1)) return "its bit pattern is not an integer";
            std::int64_t bits = row.ColumnInt(1);
            if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max())
                return "its bit pattern " + std::to_string(bits) + " does not fit 32 bits";
            out = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
            return {};
        }
        case PreferenceKind::String:
            if (!row.ColumnIsText(1)) return "its value is not text";
            out = row.ColumnText(1);
            return {};
    }
    return "unknown kind";
}

// Where rows that cannot be read go before their key is written again: every
// copy stands, in the order kept. Made only when first needed.
constexpr const char* kCreateUnreadable =
    "CREATE TABLE IF NOT EXISTS unreadable(key TEXT NOT NULL, fromTable TEXT NOT NULL, value)";

void LoadTable(SqliteConnection& db, PreferenceKind kind, PreferenceTable& table, const std::filesystem::path& path,
               std::vector<std::pair<std::string, PreferenceKind>>& skipped) {
    const char* name = kTableNames[static_cast<int>(kind)];
    const char* valueColumn = kind == PreferenceKind::Float ? "bits" : "value";
    std::string sql = std::string("SELECT key, ") + valueColumn + " FROM " + name;
    SqliteStatement rows(db, sql.c_str());
    while (rows.Step()) {
        std::string key = rows.ColumnText(0);
        PreferenceValue value;
        std::string problem = table.Find(key) ? "it is already stored with another kind" : ReadRow(rows, kind, value);
        if (!problem.empty()) {
            Log::Warning("[PlayerPrefs] Skipped key '" + key + "' in table " + name + " of " + path.string() + ": " +
                         problem);
            skipped.emplace_back(std::move(key), kind);
            continue;
        }
        table.Load(std::move(key), std::move(value));
    }
}

// Moves a skipped row to the unreadable table, inside the caller's transaction.
void KeepAside(SqliteConnection& db, const std::string& key, PreferenceKind kind) {
    const char* name = kTableNames[static_cast<int>(kind)];
    const char* valueColumn = kind == PreferenceKind::Float ? "bits" : "value";
    db.Execute(kCreateUnreadable);
    const std::string copy = std::string("INSERT INTO unreadable(key, fromTable, value) SELECT key, '") + name +
                             "', " + valueColumn + " FROM " + name + " WHERE key = ?1";
    SqliteStatement(db, copy.c_str()).Bind(1, key).Run();
    const std::string remove = std::string("DELETE FROM ") + name + " WHERE key = ?1";
    SqliteStatement(db, remove.c_str()).Bind(1, key).Run();
}

}  // namespace

// The open connection holds the file open, so no other file can take its
// device and inode number while it is kept.
struct SqlitePreferences::OpenFile {
    explicit OpenFile(const std::filesystem::path& path) : db(path), id(IdOf(path)) { Configure(db); }

    SqliteConnection db;
    std::optional<FileId> id;
    // Prepared at the first save that needs them; finalized before the connection closes.
    std::unique_ptr<Writer> writer;
};

SqlitePreferences::SqlitePreferences(std::filesystem::path databaseFile) : path_(std::move(databaseFile)) {
    try {
        open_ = std::make_unique<OpenFile>(path_);
        SqliteConnection& db = open_->db;
        db.Execute("BEGIN IMMEDIATE");
        PrepareSchema(db, path_);
        for (auto kind : {PreferenceKind::Int, PreferenceKind::Float, PreferenceKind::String})
            LoadTable(db, kind, table_, path_, skipped_);
        db.Execute("COMMIT");
    } catch (const SqliteFailure& failure) {
        throw PreferencesError("Cannot open the preferences file " + path_.string() + ": " + failure.what());
    }
}

SqlitePreferences::~SqlitePreferences() = default;

std::unique_ptr<SqlitePreferences> SqlitePreferences::OpenInFolder(const std::filesystem::path& folder) {
    return std::make_unique<SqlitePreferences>(folder / FileName);
}

SqlitePreferences::OpenFile& SqlitePreferences::Connect() {
    if (open_ && (!open_->id || IdOf(path_) != open_->id)) open_.reset();
    if (!open_) {
        open_ = std::make_unique<OpenFile>(path_);
        if (lockWait_) open_->db.SetBusyTimeout(*lockWait_);
    }
    return *open_;
}

void SqlitePreferences::SetLockWait(std::chrono::milliseconds wait) {
    lockWait_ = wait;
    if (open_) open_->db.SetBusyTimeout(wait);
}

bool SqlitePreferences::Commit() {
    try {
        OpenFile& file = Connect();
        SqliteConnection& db = file.db;
        db.Execute("BEGIN IMMEDIATE");
        // A file that had to be created again (deleted, or its folder replaced)
        // holds none of the earlier saves: give it every value, not just the changes.
        bool freshFile = PrepareSchema(db, path_) == 0;
        // A skipped row whose key is about to be written (or the whole store
        // cleared) moves aside first, so that the write cannot destroy it.
        std::vector<std::pair<std::string, PreferenceKind>> moved;
        for (const auto& row : skipped_)
            if (table_.Cleared() || table_.IsChanged(row.first)) {
                KeepAside(db, row.first, row.second);
                moved.push_back(row);
            }
        if (!file.writer) file.writer = std::make_unique<Writer>(db);
        Writer& writer = *file.writer;
        if (table_.Cleared() || freshFile) {
            if (table_.Cleared()) DeleteEverything(db);
            table_.ForEachValue([&](const std::string& key, const PreferenceValue& value) {
                writer.Put(key, value, std::nullopt);
            });
        } else {
            table_.ForEachChange([&](const std::string& key, const PreferenceValue* value,
                                     std::optional<PreferenceKind> stored) {
                if (value)
                    writer.Put(key, *value, stored);
                else if (stored)
                    writer.Delete(key, *stored);
            });
        }
        db.Execute("COMMIT");
        for (const auto& row : moved) {
            Log::Warning("[PlayerPrefs] Kept key '" + row.first + "' of table " +
                         kTableNames[static_cast<int>(row.second)] + " aside in table unreadable of " + path_.string() +
                         " before writing the key again");
            std::erase(skipped_, row);
        }
        return true;
    } catch (const std::exception& failure) {  // SQLite's errors, and running out of memory
        // The next save starts from a new connection; closing rolls this one back.
        open_.reset();
        Log::Error(std::string("[PlayerPrefs] Save failed: ") + failure.what() + " (" + path_.string() + ")");
        return false;
    }
}

}  // namespace platform
