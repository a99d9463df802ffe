// The desktop notification centre with its state file: the per-frame due pass
// over 1,000 scheduled notifications of which none is due (the common frame),
// and 200 schedules in a row (a burst at the end of a session), each written
// to the state file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/device/LocalNotificationCentre.h"
#include "platform/runtime/DateTime.h"

namespace {

std::filesystem::path StateFile(const char* name) {
    auto folder = std::filesystem::temp_directory_path() / ("hf-bench-notifications-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto file = folder / name;
    std::filesystem::remove(file);
    return file;
}

platform::DeviceNotification At(platform::DateTime fire) {
    platform::DeviceNotification n;
    n.title = "Raid at the gate";
    n.text = "The horde is coming back at dusk";
    n.fireTime = fire;
    return n;
}

void BM_DuePassWith1000Scheduled(benchmark::State& state) {
    const auto file = StateFile("due.json");
    platform::LocalNotificationCentre centre(file);
    centre.CreateChannel("reminders", {});
    const platform::DateTime now(2027, 3, 1, 9, 0, 0);
    for (int i = 0; i < 1000; ++i) centre.Schedule("reminders", At(now + platform::TimeSpan(0, 1 + i, 0)));
    for (auto _ : state) benchmark::DoNotOptimize(centre.Deliver(now));
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_DuePassWith1000Scheduled);

void BM_200Schedules(benchmark::State& state) {
    const auto file = StateFile("schedules.json");
    const platform::DateTime now(2027, 3, 1, 9, 0, 0);
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(file);
        platform::LocalNotificationCentre centre(file);
        centre.CreateChannel("reminders", {});
        state.ResumeTiming();
        for (int i = 0; i < 200; ++i) centre.Schedule("reminders", At(now + platform::TimeSpan(0, 1 + i, 0)));
    }
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_200Schedules)->Unit(benchmark::kMillisecond);

}  // namespace
