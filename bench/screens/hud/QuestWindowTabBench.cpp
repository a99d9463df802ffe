// Opening the story tab of the home's quest window when it lists 100 quests.
// A fresh player at home has only a few story quests running, so the game
// runs on a copy of the content whose quest table gains quests of its own
// (each with its own gathering task, all open once the first quest is done)
// until the tab lists 100.
//
// One opening: the providers told the kind, the story quests read from the
// quest manager and sorted, the rows filled (made on the first opening, reused
// after) and the first one's details shown. The window is closed again
// between openings, untimed.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/game/BenchGame.h"
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "screens/hud/quests/QuestWindowController.h"
#include "tests/SourcePaths.h"

namespace {

constexpr int kQuestsInTab = 100;
// The story quests a fresh player has running at home.
constexpr int kRunningAtHome = 4;
constexpr int kFirstAddedQuest = 5001;
constexpr int kFirstAddedTask = 15001;

// A copy of the shipped content with the added quests and tasks, in a folder
// removed with the object.
class EnlargedQuestContent {
public:
    EnlargedQuestContent() : root_(folder_.Path() / "content") {
        std::filesystem::copy(HF_CONTENT_DIR, root_, std::filesystem::copy_options::recursive);
        const std::filesystem::path questTable = root_ / "balance" / "Survival.CoreLogic.Quests.QuestData.json";
        const std::filesystem::path taskTable = root_ / "balance" / "Survival.CoreLogic.Tasks.TaskData.json";
        nlohmann::ordered_json quests = nlohmann::ordered_json::parse(std::ifstream(questTable));
        nlohmann::ordered_json tasks = nlohmann::ordered_json::parse(std::ifstream(taskTable));
        // The wood quest and its task are the pattern: open after the first quest, countable, skippable.
        nlohmann::ordered_json questPattern, taskPattern;
        for (const auto& row : quests)
            if (row.value("id", 0) == 2) questPattern = row;
        for (const auto& row : tasks)
            if (row.value("id", 0) == 1002) taskPattern = row;
        for (int i = 0; i < kQuestsInTab - kRunningAtHome; ++i) {
            nlohmann::ordered_json task = taskPattern;
            task["id"] = kFirstAddedTask + i;
            tasks.push_back(std::move(task));
            nlohmann::ordered_json quest = questPattern;
            quest["id"] = kFirstAddedQuest + i;
            quest["taskIds"] = kFirstAddedTask + i;
            quest["requiredQuestId"] = "1";
            quest["priority"] = 1 + i % 5;
            quest["dialogueId"] = 0;
            quests.push_back(std::move(quest));
        }
        std::ofstream(questTable) << quests.dump(1);
        std::ofstream(taskTable) << tasks.dump(1);
    }
    const std::filesystem::path& Path() const { return root_; }

private:
    benchgame::BenchDataFolder folder_;
    std::filesystem::path root_;
};

benchgame::BenchGameOptions OnContent(const EnlargedQuestContent& content) {
    benchgame::BenchGameOptions options;
    options.contentDir = content.Path();
    return options;
}

void BM_QuestWindowOpenStoryTabOf100(benchmark::State& state) {
    EnlargedQuestContent content;
    benchgame::BenchGame game{OnContent(content)};
    platform::Engine& engine = game.Engine();
    engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    engine.StepFrames(3);
    auto* window = platform::FindObjectOfType<game::hud::QuestWindowController>(true);
    game::QuestUIWindowController* controller = game::QuestUIWindowController::Instance();
    if (!window || !controller) {
        state.SkipWithError("the home location has no quest window");
        return;
    }
    for (auto _ : state) {
        controller->ShowQuest(game::QuestType::MainPlot);
        state.PauseTiming();
        controller->Close();
        state.ResumeTiming();
    }
    controller->ShowQuest(game::QuestType::MainPlot);
    state.counters["quests"] = static_cast<double>(window->questSelector->VisibleRowCount());
}
BENCHMARK(BM_QuestWindowOpenStoryTabOf100)->Unit(benchmark::kMicrosecond);

}  // namespace
