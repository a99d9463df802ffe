#include <benchmark/benchmark.h>

#include <string>

#include "platform/net/Uri.h"

// Escaping runs for every query value the services put in an address.
static void BM_EscapeDataString(benchmark::State& state) {
    std::string text = "player name with spaces & symbols / \xD0\x96 2026-12-30T06:53:06";
    for (auto _ : state) benchmark::DoNotOptimize(platform::Uri::EscapeDataString(text));
}
BENCHMARK(BM_EscapeDataString);
