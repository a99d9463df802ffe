// Start-up of the story quests with 500 quests and their tasks: from the task
// store's and the quest manager's LoadData to the end of InternalInit (build,
// unlock, lists, first save), over a fresh state and over a saved one.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "bench/game/progression/QuestBenchTables.h"
#include "framework/events/EventManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/core/state/StateLog.h"
#include "game/core/state/StateManagersRegistry.h"
#include "game/core/state/StateProvider.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/TaskStateStore.h"
#include "platform/codec/Json.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace {

using benchquests::Tables;

// 500 quests in chains of ten (each needs the one before), tasks of the
// counting kinds in turn.
void Fill(Tables& tables, int count) {
    // Fragments of a JSON object without the outer braces: Fill puts the id before one and
    // goalCount after it, so each must be a bare list of members with no comma at either end.
    static const char* kinds[] = {
        R"("taskType":15,"taskValues":{"Enemy":"zombie","Scene":"Level01"})",
        R"("taskType":5,"taskValues":{"Item":21})",
        R"("taskType":8,"taskValues":{"Item":"wooden_wall"})",
        R"("taskType":3,"taskValues":{"NPC":"Any"})",
        R"("taskType":13,"taskValues":{"Item":16,"Bench":"workbench"})",
        R"("taskType":31,"taskValues":{"Item":"hatch"})",
    };
    // Counting starts at 1, so quest 1 takes the second fragment (1 % 6) and the first one comes
    // up at quest 6.
    for (int i = 1; i <= count; ++i) {
        game::TaskData task;
        // Task ids are the quest id plus 10000, which keeps the two ranges apart for 500 quests:
        // quest 12 owns task 10012.
        platform::Json::ReadInto(R"({"id":)" + std::to_string(10000 + i) + "," + kinds[i % 6] + R"(,"goalCount":5})",
                                 task);
        tables.tasks.rows[task.Id()] = task;
        game::QuestData quest;
        // A remainder of 1 marks the head of a chain, which gets "0" in place of a quest before
        // it. Quest 11 is a head, quest 12 requires "11", and 500 quests make 50 chains.
        const std::string required = i % 10 == 1 ? "0" : std::to_string(i - 1);
        platform::Json::ReadInto(R"({"id":)" + std::to_string(i) + R"(,"taskIds":)" + std::to_string(10000 + i) +
                                     R"(,"requiredQuestId":")" + required + R"(","priority":)" +
                                     std::to_string(1 + i % 3) + R"(,"reward":{"3":10},"experience":5})",
                                 quest);
        tables.quests.rows[quest.Id()] = quest;
    }
}

// The settings hold plain pointers to the locals set up here, so these are declared ahead of every
// registry and outlive it.
void RunStartup(benchmark::State& state, bool saved) {
    platform::MemoryLogSink quiet;
    platform::ScopedLogSink capture(quiet);
    platform::Engine engine(platform::EngineOptions{});
    game::PrefsTables prefs;
    game::PrefsStore::ScopedBinding binding(prefs);
    framework::EventManager bus;
    Tables tables;
    Fill(tables, 500);
    game::StateProvider provider;
    game::StateLog log;
    game::StateManagersSettings settings;
    settings.ManagerTypes = {&platform::TypeOf<game::TaskStateStore>(), &platform::TypeOf<game::QuestManager>()};
    settings.DataProvider = &tables;
    settings.StateProvider = &provider;
    settings.Log = &log;
    std::string savedState;
    if (saved) {
        // Progress in every chain: a saved state with every status.
        game::StateManagersRegistry first(settings, &bus, nullptr, nullptr);
        first.Initialize();
        auto& quests = first.GetManager<game::QuestManager>();
        // The active quests are asked for afresh in each round, so a later round works on what the
        // earlier skips left active.
        for (int round = 0; round < 3; ++round)
            for (game::QuestEntity* quest : quests.ActiveQuestEntities()) quests.SkipQuest(quest->Id());
        // Kept as a string of its own, because the timed runs save under the same key.
        savedState = game::PrefsStore::GetString("quest_manager_state");
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Initialization ends with a save, so the key is written again before each pass; otherwise
        // a pass would load what the one before it had stored.
        game::PrefsStore::SetString("quest_manager_state", savedState);
        auto registry = std::make_unique<game::StateManagersRegistry>(settings, &bus, nullptr, nullptr);
        state.ResumeTiming();
        registry->Initialize();
        benchmark::DoNotOptimize(registry->GetManager<game::QuestManager>().ActiveQuests().size());
        state.PauseTiming();
        // Destroyed by hand while the clock is stopped. Left to the end of the loop body, the
        // registry's destruction would be timed.
        registry.reset();
        state.ResumeTiming();
    }
}

void BM_QuestStartupFresh500(benchmark::State& state) { RunStartup(state, false); }
void BM_QuestStartupSaved500(benchmark::State& state) { RunStartup(state, true); }

BENCHMARK(BM_QuestStartupFresh500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuestStartupSaved500)->Unit(benchmark::kMillisecond);

} // namespace
