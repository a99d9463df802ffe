// Two HUD redraws of the home location on copies of the shipped content:
//
// - The Task tab shown with 20 daily quests and 10 reward tiers: the quest
//   list sorted and its rows rebuilt, the reward marks rebuilt, the points and
//   the bar set and the countdown started (no new set is due, so nothing is
//   collected). The daily quest table gains first-day rows until the first
//   day's set has 20 quests, and the tier table tiers of the first levels
//   until 10 are open at level 1; the controller draws at most five of them
//   into a day's set, so the track shows five marks (the "tiers" counter).
// - The quest bar's Repaint over 50 running story quests with 50 entries: the
//   quests read from the quest manager, sorted and written to the entries. The
//   quest table gains quests (each with its own task, open once the first is
//   done) and the home's bar gets 50 entries.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/game/BenchGame.h"
#include "game/core/GameCore.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/tutorial/allquests/TaskWindowController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "screens/hud/dailytasks/DailyTaskUIController.h"
#include "screens/hud/meta/CoreControllers.h"
#include "screens/hud/questbar/QuestBarController.h"
#include "tests/SourcePaths.h"

namespace {

using Json = nlohmann::ordered_json;

Json Read(const std::filesystem::path& path) { return Json::parse(std::ifstream(path)); }
void Write(const std::filesystem::path& path, const Json& json) { std::ofstream(path) << json.dump(1); }

// A copy of the shipped content, changed by `edit`, in a folder removed with the object.
class EditedContent {
public:
    template <class Edit>
    explicit EditedContent(Edit edit) : root_(folder_.Path() / "content") {
        std::filesystem::copy(HF_CONTENT_DIR, root_, std::filesystem::copy_options::recursive);
        edit(root_);
    }
    benchgame::BenchGameOptions Options() const {
        benchgame::BenchGameOptions options;
        options.contentDir = root_;
        return options;
    }

private:
    benchgame::BenchDataFolder folder_;
    std::filesystem::path root_;
};

void MoreDailyQuests(const std::filesystem::path& root) {
    const auto questsPath = root / "balance" / "Scripts.Quests.DailyQuestsConfig.json";
    const auto tiersPath = root / "balance" / "Scripts.Quests.DailyQuestsRewardsConfig.json";
    Json quests = Read(questsPath), tiers = Read(tiersPath);
    int firstDay = 0;
    for (const auto& row : quests) firstDay += row.value("FirstTimeQuest", false) ? 1 : 0;
    for (int i = 0; firstDay + i < 20; ++i) {
        Json row = quests.front();
        row["Id"] = 1000 + i;
        row["TaskId"] = 9002 + i % 3;
        quests.push_back(std::move(row));
    }
    int levelOne = 0;
    for (const auto& row : tiers) levelOne += row.value("MinLevel", 0) <= 1 ? 1 : 0;
    for (int i = 0; levelOne + i < 10; ++i) {
        Json row = tiers.front();
        row["Id"] = 100 + i;
        row["PointsRequired"] = 200 + 10 * i;
        tiers.push_back(std::move(row));
    }
    Write(questsPath, quests);
    Write(tiersPath, tiers);
}

constexpr int kBarQuests = 50;
constexpr int kRunningAtHome = 4;

void MoreStoryQuestsAndBarEntries(const std::filesystem::path& root) {
    const auto questTable = root / "balance" / "Survival.CoreLogic.Quests.QuestData.json";
    const auto taskTable = root / "balance" / "Survival.CoreLogic.Tasks.TaskData.json";
    Json quests = Read(questTable), tasks = Read(taskTable);
    Json questPattern, taskPattern;
    for (const auto& row : quests)
        if (row.value("id", 0) == 2) questPattern = row;
    for (const auto& row : tasks)
        if (row.value("id", 0) == 1002) taskPattern = row;
    for (int i = 0; i < kBarQuests - kRunningAtHome; ++i) {
        Json task = taskPattern;
        task["id"] = 16001 + i;
        tasks.push_back(std::move(task));
        Json quest = questPattern;
        quest["id"] = 6001 + i;
        quest["taskIds"] = 16001 + i;
        quest["requiredQuestId"] = "1";
        quest["priority"] = 1 + i % 5;
        quest["dialogueId"] = 0;
        quests.push_back(std::move(quest));
    }
    Write(questTable, quests);
    Write(taskTable, tasks);
    // The home's bar shows them all.
    const auto homePath = root / "scenes" / "HomeLocation.json";
    Json home = Read(homePath);
    for (auto& object : home["objects"]) {
        if (object.value("id", "") != "homeQuestBarCanvas") continue;
        for (auto& child : object["children"])
            for (auto& component : child["components"])
                if (component.value("type", "") == "Survival.UI.Quests.QuestBarController")
                    component["fields"]["entriesCount"] = kBarQuests;
    }
    Write(homePath, home);
}

bool ReachHome(platform::Engine& engine) {
    const bool home =
        engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    engine.StepFrames(3);
    return home;
}

void BM_DailyTaskTabShow20Quests10Tiers(benchmark::State& state) {
    EditedContent content(MoreDailyQuests);
    benchgame::BenchGame game{content.Options()};
    if (!ReachHome(game.Engine())) {
        state.SkipWithError("the home location did not come");
        return;
    }
    auto* panel = platform::FindObjectOfType<game::hud::DailyTaskUIController>(true);
    auto* quests = game::hud::CoreController<game::DailyQuestController>();
    auto* tab = game::hud::CoreController<game::TaskWindowController>();
    game::QuestManager* story = game::GameCore::Instance()->FindManager<game::QuestManager>();
    if (!panel || !quests || !tab || !story) {
        state.SkipWithError("the home location has no Task tab");
        return;
    }
    story->SkipQuest(2);  // the start quest: the daily quests switch on
    tab->SetTabActive(true);  // the first day's set
    for (auto _ : state) panel->OnShown();
    state.counters["quests"] = static_cast<double>(panel->questList->Rows().size());
    state.counters["tiers"] = static_cast<double>(panel->rewardTrack->Marks().size());
}
BENCHMARK(BM_DailyTaskTabShow20Quests10Tiers)->Unit(benchmark::kMicrosecond);

void BM_QuestBarRepaint50Quests(benchmark::State& state) {
    EditedContent content(MoreStoryQuestsAndBarEntries);
    benchgame::BenchGame game{content.Options()};
    if (!ReachHome(game.Engine())) {
        state.SkipWithError("the home location did not come");
        return;
    }
    auto* bar = platform::FindObjectOfType<game::hud::QuestBarController>(true);
    game::QuestManager* story = game::GameCore::Instance()->FindManager<game::QuestManager>();
    if (!bar || !story) {
        state.SkipWithError("the home location has no quest bar");
        return;
    }
    for (auto _ : state) bar->Repaint();
    int running = 0;
    for (int id = 6001; id < 6001 + kBarQuests - kRunningAtHome; ++id) running += story->IsQuestInProgress(id) ? 1 : 0;
    state.counters["added_running"] = running;
    state.counters["entries"] = static_cast<double>(bar->entriesCount);
}
BENCHMARK(BM_QuestBarRepaint50Quests)->Unit(benchmark::kMicrosecond);

}  // namespace
