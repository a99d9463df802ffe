// Parsing the files the game reads at start: the player prefab and the home scene, through
// Json::Parse (its own scanner) and through nlohmann's lexer into the same tree builder, the
// way Parse read every text before.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/codec/Json.h"
#include "platform/codec/detail/JsonTreeBuilder.h"
#include "tests/SourcePaths.h"

namespace {

std::string ReadContent(const char* relative) {
    std::ifstream in(std::string(HF_CONTENT_DIR) + "/" + relative, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void BM_JsonParse(benchmark::State& state, const char* file) {
    const std::string text = ReadContent(file);
    for (auto _ : state) {
        nlohmann::ordered_json tree = platform::Json::Parse(text);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_JsonParseWithLexer(benchmark::State& state, const char* file) {
    const std::string text = ReadContent(file);
    for (auto _ : state) {
        nlohmann::ordered_json tree;
        platform::detail::JsonTreeBuilder builder(tree, platform::kJsonMaxDepth, false);
        if (!nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder)) state.SkipWithError("not JSON");
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

constexpr const char* kPrefab = "resources/Player.prefab.json";
constexpr const char* kScene = "scenes/HomeLocation.json";

}  // namespace

BENCHMARK_CAPTURE(BM_JsonParse, PlayerPrefab, kPrefab)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_JsonParseWithLexer, PlayerPrefab, kPrefab)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_JsonParse, HomeLocation, kScene)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_JsonParseWithLexer, HomeLocation, kScene)->Repetitions(9)->ReportAggregatesOnly(true);
