// Writing and reading a balance table of 1,000 rows, the size of the larger packaged tables.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/codec/JsonRecord.h"
#include "platform/codec/Zlib.h"

namespace {

struct WeaponRow {
    std::string id;
    std::string displayName;
    int damage = 0;
    int magazine = 0;
    float range = 0.f;
    float fireRate = 0.f;
    bool automatic = false;
    std::vector<std::string> tags;
};
HF_RECORD(WeaponRow, id, displayName, damage, magazine, range, fireRate, automatic, tags)

std::vector<WeaponRow> MakeTable() {
    std::vector<WeaponRow> rows(1000);
    for (int i = 0; i < 1000; ++i) {
        WeaponRow& row = rows[static_cast<std::size_t>(i)];
        row.id = "weapon_" + std::to_string(i);
        row.displayName = "Weapon " + std::to_string(i);
        row.damage = 10 + i % 90;
        row.magazine = 6 + i % 30;
        row.range = 1.5f + static_cast<float>(i) * 0.1f;
        row.fireRate = 0.25f * static_cast<float>(1 + i % 8);
        row.automatic = i % 3 == 0;
        row.tags = {"melee", "tier" + std::to_string(i % 5)};
    }
    return rows;
}

void BM_JsonWriteTable(benchmark::State& state) {
    const auto rows = MakeTable();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = platform::Json::Write(rows);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_JsonWriteTable);

void BM_JsonReadTable(benchmark::State& state) {
    const std::string text = platform::Json::Write(MakeTable());
    for (auto _ : state) {
        std::vector<WeaponRow> rows;
        platform::Json::ReadInto(text, rows);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonReadTable);

// The same rows with their member names in another case, which takes the slower match.
void BM_JsonReadTableIgnoringCase(benchmark::State& state) {
    std::string text = platform::Json::Write(MakeTable());
    for (const char* name : {"\"damage\"", "\"range\"", "\"tags\""}) {
        const std::string from = name;
        std::string to = from;
        for (char& c : to) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    for (auto _ : state) {
        std::vector<WeaponRow> rows;
        platform::Json::ReadInto(text, rows);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonReadTableIgnoringCase);

void BM_ZlibCompressTable(benchmark::State& state) {
    const std::string text = platform::Json::Write(MakeTable());
    const auto* data = reinterpret_cast<const std::byte*>(text.data());
    for (auto _ : state) {
        const auto compressed = platform::Zlib::Compress({data, text.size()});
        benchmark::DoNotOptimize(compressed.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ZlibCompressTable);

}  // namespace
