// Converting one exported sheet of 1,000 rows: the CSV text read into cells
// and every cell converted into its member of a row through the default
// converters (numbers, an optional, a flag, an enumerator by name, an array,
// a dictionary, a time span and a date in every row).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/balance/import/SheetConverters.h"
#include "framework/balance/import/SheetImport.h"
#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"

namespace benchsheets {

// Times turning CSV text into typed rows. MakeSheet builds the text once, and each timed pass runs
// it through ReadSheetCsv and then ImportSheetRows, so both parsing and conversion are measured.
// The column titles in that text match the members listed in HF_RECORD. The last pass's row count
// and the captured log decide afterwards whether the timing counts.
enum class BenchGrade : std::int32_t { Common, Rare, Epic };
HF_ENUM(BenchGrade, Common, Rare, Epic)

struct BenchSheetRow {
    std::string Name;
    std::int32_t Count = 0;
    std::optional<std::int32_t> Limit;
    float Price = 0.0f;
    bool Enabled = false;
    BenchGrade Grade = BenchGrade::Common;
    std::vector<std::int32_t> Ids;
    std::map<std::string, std::int32_t> Weights;
    platform::TimeSpan Cooldown;
    platform::DateTime Start;
};
HF_RECORD(BenchSheetRow, Name, Count, Limit, Price, Enabled, Grade, Ids, Weights, Cooldown, Start)
HF_TYPE(BenchSheetRow, "Bench.Framework.Sheets.BenchSheetRow", HF_NO_BASES, .module = "Bench")

} // namespace benchsheets

namespace {

std::string MakeSheet(int rows) {
    static const char* grades[] = {"common", "Rare", "EPIC"};
    std::string csv = "Name,Count,Limit,Price,Enabled,Grade,Ids,Weights,Cooldown,Start\n";
    for (int i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i);
        // The quotes keep the comma inside the name from splitting the cell, and lists use
        // semicolons for the same reason. Row 5 gives "Item 5, boxed", 5, 5, 5.25, TRUE, EPIC,
        // [5;6;7], {fire:5;ice:2}, 0:15:00 and the fixed date. Every fourth row, from row 0,
        // leaves Limit empty.
        csv += "\"Item " + n + ", boxed\"," + n + "," + (i % 4 == 0 ? "" : std::to_string(i % 90)) + "," +
               std::to_string(i % 100) + ".25," + (i % 2 ? "TRUE" : "false") + "," + grades[i % 3] + ",[" + n +
               ";" + std::to_string(i + 1) + ";" + std::to_string(i + 2) + "],{fire:" + std::to_string(i % 7) +
               ";ice:2},0:" + std::to_string(10 + i % 50) + ":00,2026-05-01 14:03:07\n";
    }
    return csv;
}

void BM_ConvertSheet1000Rows(benchmark::State& state) {
    // The sink is declared before the scope that uses it, so it is destroyed after it.
    platform::MemoryLogSink quiet;
    platform::ScopedLogSink capture(quiet);
    const std::string csv = MakeSheet(1'000);
    const framework::CompositeSheetConverter converter(framework::DefaultSheetConverters());
    std::size_t imported = 0;
    for (auto _ : state) {
        const auto rows = framework::ImportSheetRows<benchsheets::BenchSheetRow>(framework::ReadSheetCsv(csv), converter);
        imported = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    // A failed conversion could be quicker than a good one, so a wrong row count or any logged
    // error voids the result.
    if (imported != 1'000 || !quiet.Errors().empty()) state.SkipWithError("the sheet did not convert cleanly");
    state.SetItemsProcessed(state.iterations() * 1'000);
}
BENCHMARK(BM_ConvertSheet1000Rows)->Unit(benchmark::kMillisecond);

} // namespace
