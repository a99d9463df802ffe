// What a Save costs, beside the same rows written by a minimal SQLite program
// with the same statements and settings, and beside what the same bytes cost
// written to a plain file: once with write and fsync, and once the way a plain
// file would have to be replaced to survive a crash (temporary file, fsync,
// rename, fsync of the folder).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/prefs/SqlitePreferences.h"

namespace {

constexpr int kKeys = 10000;

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hf-prefs-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string Key(int i) {
    return "Settings/Key" + std::to_string(i);
}

// A third of the keys each of ints, floats and short strings, all changed.
void ChangeEveryKey(platform::PreferencesStore& store, int generation) {
    for (int i = 0; i < kKeys; ++i) {
        switch (i % 3) {
            case 0:
                store.SetInt(Key(i), generation * kKeys + i);
                break;
            case 1:
                store.SetFloat(Key(i), static_cast<float>(generation) + static_cast<float>(i) * 0.001f);
                break;
            default:
                store.SetString(Key(i), "value " + std::to_string(generation) + "/" + std::to_string(i));
                break;
        }
    }
}

// The same keys and values as one "key=value" line each.
std::string PlainText(int generation) {
    std::string text;
    for (int i = 0; i < kKeys; ++i) {
        text += Key(i);
        text += '=';
        switch (i % 3) {
            case 0:
                text += std::to_string(generation * kKeys + i);
                break;
            case 1: {
                char digits[32];
                float value = static_cast<float>(generation) + static_cast<float>(i) * 0.001f;
                auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
                text.append(digits, end);
                break;
            }
            default:
                text += "value " + std::to_string(generation) + "/" + std::to_string(i);
                break;
        }
        text += '\n';
    }
    return text;
}

void WriteAndSync(const std::filesystem::path& file, const std::string& bytes) {
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) throw std::runtime_error("open failed");
    if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) throw std::runtime_error("write");
    if (fsync(fd) != 0) throw std::runtime_error("fsync failed");
    close(fd);
}

void SyncFolder(const std::filesystem::path& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || fsync(fd) != 0) throw std::runtime_error("folder fsync failed");
    close(fd);
}

void BM_PrefsSaveTenThousandChangedKeys(benchmark::State& state) {
    BenchFolder folder;
    platform::SqlitePreferences store(folder.Path() / "prefs.sqlite");
    ChangeEveryKey(store, 0);
    store.Save();
    int generation = 1;
    for (auto _ : state) {
        state.PauseTiming();
        ChangeEveryKey(store, generation++);
        state.ResumeTiming();
        if (!store.Save()) state.SkipWithError("save failed");
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(folder.Path() / "prefs.sqlite"));
}
BENCHMARK(BM_PrefsSaveTenThousandChangedKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

// The usual case in play: one setting changed in a full store.
void BM_PrefsSaveOneChangedKeyOfTenThousand(benchmark::State& state) {
    BenchFolder folder;
    platform::SqlitePreferences store(folder.Path() / "prefs.sqlite");
    ChangeEveryKey(store, 0);
    store.Save();
    int generation = 1;
    for (auto _ : state) {
        store.SetInt("LaunchCount", generation++);
        if (!store.Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_PrefsSaveOneChangedKeyOfTenThousand)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: one connection per save, the same pragmas, transaction and upserts,
// and nothing else. With keepOpen it keeps one connection for every save, to
// show what reopening costs.
class MinimalSqliteWriter {
public:
    explicit MinimalSqliteWriter(const std::filesystem::path& file, bool keepOpen = false)
        : file_(file), keepOpen_(keepOpen) {
        for (int i = 0; i < kKeys; ++i) keys_.push_back(Key(i));
        Open();
        Exec("CREATE TABLE IF NOT EXISTS ints(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
             "CREATE TABLE IF NOT EXISTS floats(key TEXT PRIMARY KEY NOT NULL, bits INTEGER NOT NULL) WITHOUT ROWID;"
             "CREATE TABLE IF NOT EXISTS strings(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
             "PRAGMA user_version = 1;");
        if (keepOpen_) {
            Exec("PRAGMA journal_mode = DELETE");
            Exec("PRAGMA synchronous = FULL");
        } else {
            sqlite3_close_v2(db_);
        }
    }
    ~MinimalSqliteWriter() {
        if (keepOpen_) sqlite3_close_v2(db_);
    }

    void Save(int generation) {
        if (!keepOpen_) {
            Open();
            Exec("PRAGMA journal_mode = DELETE");
            Exec("PRAGMA synchronous = FULL");
        }
        Exec("BEGIN IMMEDIATE");
        sqlite3_stmt* upserts[3] = {Prepare("INSERT OR REPLACE INTO ints(key, value) VALUES(?1, ?2)"),
                                    Prepare("INSERT OR REPLACE INTO floats(key, bits) VALUES(?1, ?2)"),
                                    Prepare("INSERT OR REPLACE INTO strings(key, value) VALUES(?1, ?2)")};
        for (int i = 0; i < kKeys; ++i) {
            sqlite3_stmt* upsert = upserts[i % 3];
            const std::string& key = keys_[static_cast<std::size_t>(i)];
            sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            std::string text;
            switch (i % 3) {
                case 0:
                    sqlite3_bind_int64(upsert, 2, generation * kKeys + i);
                    break;
                case 1: {
                    float value = static_cast<float>(generation) + static_cast<float>(i) * 0.001f;
                    sqlite3_bind_int64(upsert, 2, std::bit_cast<std::uint32_t>(value));
                    break;
                }
                default:
                    text = "value " + std::to_string(generation) + "/" + std::to_string(i);
                    sqlite3_bind_text64(upsert, 2, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
                    break;
            }
            if (sqlite3_step(upsert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
            sqlite3_reset(upsert);
            sqlite3_clear_bindings(upsert);
        }
        for (sqlite3_stmt* upsert : upserts) sqlite3_finalize(upsert);
        Exec("COMMIT");
        if (!keepOpen_) sqlite3_close_v2(db_);
    }

private:
    void Open() {
        if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
            throw std::runtime_error("open failed");
        sqlite3_busy_timeout(db_, 2000);
    }
    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return statement;
    }

    std::filesystem::path file_;
    bool keepOpen_;
    std::vector<std::string> keys_;
    sqlite3* db_ = nullptr;
};

void BM_PeerSqliteSaveTenThousandKeys(benchmark::State& state) {
    BenchFolder folder;
    MinimalSqliteWriter writer(folder.Path() / "prefs.sqlite");
    writer.Save(0);
    int generation = 1;
    for (auto _ : state) writer.Save(generation++);
}
BENCHMARK(BM_PeerSqliteSaveTenThousandKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PeerSqliteSaveTenThousandKeysOneConnection(benchmark::State& state) {
    BenchFolder folder;
    MinimalSqliteWriter writer(folder.Path() / "prefs.sqlite", true);
    writer.Save(0);
    int generation = 1;
    for (auto _ : state) writer.Save(generation++);
}
BENCHMARK(BM_PeerSqliteSaveTenThousandKeysOneConnection)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainFileWriteAndFsync(benchmark::State& state) {
    BenchFolder folder;
    const std::string bytes = PlainText(1);
    for (auto _ : state) WriteAndSync(folder.Path() / "prefs.txt", bytes);
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_PlainFileWriteAndFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainFileAtomicReplace(benchmark::State& state) {
    BenchFolder folder;
    const std::string bytes = PlainText(1);
    for (auto _ : state) {
        WriteAndSync(folder.Path() / "prefs.txt.tmp", bytes);
        std::filesystem::rename(folder.Path() / "prefs.txt.tmp", folder.Path() / "prefs.txt");
        SyncFolder(folder.Path());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_PlainFileAtomicReplace)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
