// The chest hunting's two steps that run in play: the per-frame tick of a
// running event with three missions (between checks, and one check of the
// missions' slot ends), and Refresh of an event with 50 chests and 100
// missions to draw from.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/state/StateProvider.h"
#include "game/progression/chesthunting/ChestHuntingManager.h"
#include "game/progression/quests/TaskFactory.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace {

constexpr std::int64_t kStart = 1767225600000LL;  // 2026-01-01 00:00 UTC
constexpr std::int64_t kEnd = kStart + 30LL * 24 * 3600 * 1000;

class NoStates final : public game::IStateProvider {
public:
    bool TryGetStateText(std::string_view, std::string&) override { return false; }
    void SaveStateText(std::string_view, std::string_view, bool) override {}
};

std::string Document(int chests, int missions) {
    std::string text = R"({"event_name":"bench","active":true,"mission_difficulties":[0,1,2],"start_time":)" +
                       std::to_string(kStart) + R"(,"end_time":)" + std::to_string(kEnd) +
                       R"(,"missions_common":[{"time":3600,"difficulty":0},{"time":10800,"difficulty":1},)"
                       R"({"time":21600,"difficulty":2}],"missions":[)";
    for (int i = 0; i < missions; ++i)
        text += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i + 1) + R"(,"difficulty":)" +
                std::to_string(i % 3) + R"(,"points":10,"task":{"id":)" + std::to_string(9000 + i) +
                R"(,"taskType":15,"taskValues":{"Enemy":"zombie"},"goalCount":5}})";
    text += R"(],"chests":[)";
    for (int i = 0; i < chests; ++i)
        text += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i + 1) + R"(,"reward_id":1,"points":)" +
                std::to_string((chests - i) * 20) + "}";
    text += R"(],"event_prize":{"reward_id":1,"points":5000},"rewards":[{"id":1,"items":[{"Item":3,"amount":1}]}]})";
    return text;
}

class HuntBenchWorld {
public:
    HuntBenchWorld(int chests, int missions) : capture_(quiet_), engine_(platform::EngineOptions{}) {
        game::TaskFactoryContext context;
        context.bus = &bus;
        context.statistics = &statistics;
        context.inventoryCount = [](std::uint32_t) { return 0; };
        context.secondAction = &second;
        factory = std::make_unique<game::TaskFactory>(std::map<std::int64_t, game::TaskData>{}, context);
        game::ChestHuntingContext hunt;
        hunt.bus = &bus;
        hunt.states = &states;
        hunt.clock = [this] { return now; };
        hunt.hasTime = [] { return true; };
        hunt.playerLevel = [] { return 1; };
        hunt.seed = 3;
        manager = std::make_unique<game::ChestHuntingManager>(*game::ChestHuntingData::Parse(Document(chests, missions)),
                                                              factory.get(), hunt);
        manager->Init();
    }
    ~HuntBenchWorld() { manager.reset(); }

    platform::MemoryLogSink quiet_;
    platform::ScopedLogSink capture_;
    platform::Engine engine_;
    framework::EventManager bus;
    game::TaskStatisticsTable statistics;
    platform::Event<> second;
    NoStates states;
    std::unique_ptr<game::TaskFactory> factory;
    std::int64_t now = kStart + 60 * 1000;
    std::unique_ptr<game::ChestHuntingManager> manager;
};

// Most frames: before the next check, the tick only compares times.
void BM_ChestHuntingTick(benchmark::State& state) {
    HuntBenchWorld world(4, 9);
    for (auto _ : state) {
        world.manager->Tick(world.now);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ChestHuntingTick);

// A frame at a check: the three missions' slot ends are read, none expired.
void BM_ChestHuntingMissionCheck(benchmark::State& state) {
    HuntBenchWorld world(4, 9);
    for (auto _ : state) {
        world.manager->RefreshMissions(world.now);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ChestHuntingMissionCheck);

void BM_ChestHuntingRefresh50Chests100Missions(benchmark::State& state) {
    HuntBenchWorld world(50, 100);
    for (auto _ : state) {
        world.manager->Refresh();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ChestHuntingRefresh50Chests100Missions);

}  // namespace
