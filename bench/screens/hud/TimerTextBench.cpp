// 200 countdown labels: all set in one frame (each shows its value and starts
// its routine), then the frame one real second later, in which every routine
// steps once and rewrites its label. The labels are made outside the timed part.

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "tests/SourcePaths.h"

namespace {

constexpr int kLabels = 200;

void BM_Set200LabelsThenOneCountdownStep(benchmark::State& state) {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    platform::Engine engine(std::move(options));
    std::vector<game::hud::TimerText*> labels;
    for (int i = 0; i < kLabels; ++i) {
        platform::GameObject& go = platform::GameObject::Create("Timer");
        go.AddComponent<platform::Text>();
        auto& timer = go.AddComponent<game::hud::TimerText>();
        timer.Format = i % 2 ? game::hud::TimerFormat::Progressive : game::hud::TimerFormat::DayHourMinute;
        labels.push_back(&timer);
    }
    engine.StepFrames(2);
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) labels[i]->Set(platform::TimeSpan(i % 3, 5, 7, 30 + i % 20));
        // Thirty frames of 1/30 s make the real second; the step lands in the last ones.
        engine.StepFrames(31);
        benchmark::DoNotOptimize(labels.back()->GetLabel()->GetText().data());
    }
}
BENCHMARK(BM_Set200LabelsThenOneCountdownStep)->Unit(benchmark::kMicrosecond);

}  // namespace
