// What a Save costs, beside what the same bytes cost written to a plain file:
// once with write and fsync, and once the way a plain file would have to be
// replaced to survive a crash (temporary file, fsync, rename, fsync of the folder).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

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
