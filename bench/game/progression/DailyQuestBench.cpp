// The daily quests' new day over 500 quest rows and 50 tiers (clearing the old
// set, drawing by difficulty, building the tasks, the tiers and the refresh
// time), and the quest manager's first start over an older chain's progress of
// 500 quests (reading the XML and building the migrated state).

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/game/progression/QuestBenchTables.h"
#include "framework/events/EventManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/core/state/StateLog.h"
#include "game/core/state/StateManagersRegistry.h"
#include "game/core/state/StateProvider.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "game/progression/dailyquests/DailyQuestModel.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/QuestMigration.h"
#include "game/progression/quests/TaskFactory.h"
#include "game/progression/quests/TaskStateStore.h"
#include "platform/codec/Json.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace {

game::TaskData KillTask(std::int64_t id) {
    game::TaskData task;
    platform::Json::ReadInto(R"({"id":)" + std::to_string(id) +
                                 R"(,"taskType":15,"taskValues":{"Enemy":"zombie"},"goalCount":5})",
                             task);
    return task;
}

void BM_DailyQuestRegenerate500Rows50Tiers(benchmark::State& state) {
    platform::MemoryLogSink quiet;
    platform::ScopedLogSink capture(quiet);
    platform::Engine engine(platform::EngineOptions{});
    framework::EventManager bus;
    std::map<std::int64_t, game::TaskData> tasks;
    std::vector<game::DailyQuestsConfig> rows;
    static const char* difficulties[] = {"Easy", "Normal", "Hard"};
    for (std::int32_t id = 1; id <= 500; ++id) {
        tasks.emplace(10000 + id, KillTask(10000 + id));
        rows.push_back({id, 10000 + id, id % 7, 0, 10, difficulties[id % 3], "coins", id <= 4});
    }
    std::vector<game::DailyQuestsRewardsConfig> tiers;
    for (std::int32_t id = 1; id <= 50; ++id) tiers.push_back({id, 0, 0, 10 * id, 1, "coins"});
    game::TaskFactoryContext context;
    context.bus = &bus;
    game::TaskFactory factory(tasks, context);
    game::DailyQuestModel model;
    model.InjectBalance(rows);
    model.InjectBalance(tiers);
    model.InjectBalance(std::vector<game::DailyQuestsConstantsConfig>{
        {"StartQuest", "1"}, {"RefreshCooldown", "24:00:00"}, {"Easy", "2"}, {"Normal", "2"}, {"Hard", "1"}});
    game::DailyQuestsData data;
    data.UpdateTime = platform::DateTime(2026, 3, 1, 8, 0, 0, platform::DateTimeKind::Utc);
    data.IsEnabled = true;
    model.InjectData(data);
    platform::GameObject& go = platform::GameObject::Create("DailyQuests");
    auto& controller = go.AddComponent<game::DailyQuestController>();
    controller.SetModel(&model);
    controller.SetEventManager(&bus);
    std::mt19937 random(5);
    game::DailyQuestController::Links links;
    links.factory = &factory;
    links.level = [] { return 10; };
    links.clock = [] { return platform::DateTime(2026, 3, 2, 8, 0, 0, platform::DateTimeKind::Utc); };
    links.random = [&random](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); };
    links.findQuest = [](std::int64_t) { return nullptr; };
    controller.SetLinks(links);
    controller.Initialize();
    for (auto _ : state) {
        controller.Regenerate();
        benchmark::DoNotOptimize(controller.DailyQuestEntities().size());
    }
    platform::DestroyImmediate(go);
}

using benchquests::Tables;

void BM_QuestMigration500OlderQuests(benchmark::State& state) {
    platform::MemoryLogSink quiet;
    platform::ScopedLogSink capture(quiet);
    platform::Engine engine(platform::EngineOptions{});
    game::PrefsTables prefs;
    game::PrefsStore::ScopedBinding binding(prefs);
    framework::EventManager bus;
    Tables tables;
    std::string older = "<Save><Quests>";
    for (int i = 1; i <= 500; ++i) {
        tables.tasks.rows[10000 + i] = KillTask(10000 + i);
        game::QuestData quest;
        platform::Json::ReadInto(R"({"id":)" + std::to_string(i) + R"(,"taskIds":)" + std::to_string(10000 + i) +
                                     R"(,"requiredQuestId":"0","oldIds":[)" + std::to_string(i) + "]}",
                                 quest);
        tables.quests.rows[quest.Id()] = quest;
        older += "<Q index=\"" + std::to_string(i) + "\"><status>" + (i % 3 ? "Success" : "Agree") + "</status></Q>";
    }
    older += "</Quests></Save>";
    game::StateProvider provider;
    game::StateLog log;
    game::StateManagersSettings settings;
    settings.ManagerTypes = {&platform::TypeOf<game::TaskStateStore>(), &platform::TypeOf<game::QuestManager>()};
    settings.DataProvider = &tables;
    settings.StateProvider = &provider;
    settings.Log = &log;
    for (auto _ : state) {
        state.PauseTiming();
        game::PrefsStore::DeleteKey("quest_manager_state");
        game::PrefsStore::SetString(game::QuestMigration::kMiaQuestsKey, older);
        auto registry = std::make_unique<game::StateManagersRegistry>(settings, &bus, nullptr, nullptr);
        state.ResumeTiming();
        registry->Initialize();
        benchmark::DoNotOptimize(registry->GetManager<game::QuestManager>().State().QuestStates.size());
        state.PauseTiming();
        registry.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_DailyQuestRegenerate500Rows50Tiers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuestMigration500OlderQuests)->Unit(benchmark::kMillisecond);

} // namespace
