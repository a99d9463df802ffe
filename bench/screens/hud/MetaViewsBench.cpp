// The daily quest window and the battle pass notices under load: listing 20
// quests, building and filling a bar of 10 reward marks, and the frame that
// paces 1,000 queued notices into one toast. Views and templates are made
// outside the timed part.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "game/progression/dailyquests/DailyQuestEntities.h"
#include "game/progression/quests/TaskFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/HudTypes.h"
#include "screens/hud/battlepass/BattlePassNoticeView.h"
#include "screens/hud/dailyquests/DailyQuestListView.h"
#include "screens/hud/dailyquests/DailyQuestRewardTrack.h"
#include "tests/SourcePaths.h"

namespace {

// Drives three HUD views directly, without booting the game: a quest list, a reward track and a
// notice queue. Each benchmark starts its own engine, registers the HUD components, wires a view
// and its inactive template by hand, and then loops over the calls it measures. The first two take
// their entities from DailyQuests, which needs a running engine because it creates a game object.
// They also step a frame inside the timed part, while the notice benchmark calls Pace itself and
// steps none.
platform::GameObject& Child(platform::GameObject& parent, const char* name) {
    platform::GameObject& go = platform::GameObject::Create(name);
    go.GetTransform().SetParent(&parent.GetTransform(), false);
    go.AddComponent<platform::RectTransform>();
    return go;
}

platform::EngineOptions Options() {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    return options;
}

// Quests whose tasks are done at once, so they need no game events, and
// reward tiers, as entities of a controller that is never started.
struct DailyQuests {
    // Declared first and so destroyed last: the factory's context holds a pointer to this bus, and
    // the tasks in the quests come from that factory.
    framework::EventManager bus;
    std::unique_ptr<game::TaskFactory> factory;
    // Not owned here. The controller is a component of a game object, so the engine has to be
    // created before this struct, as both users do.
    game::DailyQuestController* controller = nullptr;
    std::vector<game::TaskState> states;
    std::vector<std::unique_ptr<game::DailyQuestEntity>> quests;
    std::vector<std::unique_ptr<game::DailyQuestRewardEntity>> rewards;

    // Builds the data from the bottom up: task rows, then the factory that reads them, then one
    // state, task and quest for each row, and last the reward tiers. Either count may be 0, which
    // leaves that list empty.
    DailyQuests(int questCount, int markCount) {
        controller = &platform::GameObject::Create("DailyQuests").AddComponent<game::DailyQuestController>();
        std::map<std::int64_t, game::TaskData> rows;
        for (int i = 0; i < questCount; ++i) {
            game::TaskData row;
            // The row id is the link to the quest: for i = 3, task 9003 belongs to the quest with
            // Id 4, and its state carries 9003 too.
            row.id = 9000 + i;
            row.taskType = game::TaskType::EnterInGame;
            row.goalCount = 1;
            rows.emplace(row.id, row);
        }
        game::TaskFactoryContext context;
        context.bus = &bus;
        factory = std::make_unique<game::TaskFactory>(rows, context);
        // Sized once before the loop, so no later growth moves a state that has already been
        // passed to CreateTask.
        states.resize(static_cast<std::size_t>(questCount));
        for (int i = 0; i < questCount; ++i) {
            game::DailyQuestsConfig config;
            config.Id = i + 1;
            config.TaskId = 9000 + i;
            config.PointsReward = 10;
            // The id is set before CreateTask is called, so the factory sees a state that already
            // names its task row.
            states[static_cast<std::size_t>(i)].Id = config.TaskId;
            quests.push_back(std::make_unique<game::DailyQuestEntity>(
                *controller, config, factory->CreateTask(states[static_cast<std::size_t>(i)], nullptr)));
        }
        // The fourth value rises in steps of 10, so ten tiers carry 10, 20 and so on up to 100.
        for (int i = 0; i < markCount; ++i)
            rewards.push_back(std::make_unique<game::DailyQuestRewardEntity>(
                game::DailyQuestsRewardsConfig{i + 1, 0, 0, 10 * (i + 1), 1, "coins"}, *controller));
    }
    // Returns borrowed pointers in creation order, valid while this object lives. Callers fetch
    // the list before their loop, which keeps this copying out of the measured time.
    std::vector<game::DailyQuestEntity*> Quests() const {
        std::vector<game::DailyQuestEntity*> out;
        for (const auto& quest : quests) out.push_back(quest.get());
        return out;
    }
    std::vector<game::DailyQuestRewardEntity*> Rewards() const {
        std::vector<game::DailyQuestRewardEntity*> out;
        for (const auto& reward : rewards) out.push_back(reward.get());
        return out;
    }
};

// The timed part is a full replacement of the 20 rows plus the frame that disposes of the previous
// ones. Without that frame, old rows would pile up from one iteration to the next.
void BM_ShowQuests20Rows(benchmark::State& state) {
    platform::Engine engine(Options());
    game::hud::RegisterHudComponents();
    DailyQuests daily(20, 0);
    platform::GameObject& root = platform::GameObject::Create("List");
    root.AddComponent<platform::RectTransform>();
    platform::GameObject& content = Child(root, "Content");
    platform::GameObject& row = Child(root, "Row");
    auto& view = row.AddComponent<game::hud::DailyQuestItemView>();
    platform::GameObject& description = Child(row, "Description");
    description.AddComponent<platform::Text>();
    view.description = &description.AddComponent<platform::Localize>();
    view.progressText = &Child(row, "Progress").AddComponent<platform::Text>();
    view.pointsText = &Child(row, "Points").AddComponent<platform::Text>();
    view.takeButton = &Child(row, "Take").AddComponent<platform::Button>();
    // Switched off once its parts are wired, so the template itself does not show up as a row
    // beside its copies.
    row.SetActive(false);
    auto& list = root.AddComponent<game::hud::DailyQuestListView>();
    list.rowTemplate = &view;
    list.content = content.GetComponent<platform::RectTransform>();
    const std::vector<game::DailyQuestEntity*> quests = daily.Quests();
    for (auto _ : state) {
        list.ShowQuests(quests);
        engine.StepFrames(1);  // the old rows go at the end of the frame
        benchmark::DoNotOptimize(list.Rows().data());
    }
}
BENCHMARK(BM_ShowQuests20Rows)->Unit(benchmark::kMicrosecond);

// Each iteration rebuilds the marks, sets a new point total and steps a frame, all of it timed.
// DailyQuests is asked for a single quest here, since just the ten rewards are used.
void BM_BuildRewardsAndSetProgress10Marks(benchmark::State& state) {
    platform::Engine engine(Options());
    game::hud::RegisterHudComponents();
    DailyQuests daily(1, 10);
    platform::GameObject& root = platform::GameObject::Create("Track");
    root.AddComponent<platform::RectTransform>();
    platform::GameObject& barObject = Child(root, "Bar");
    auto& bar = barObject.AddComponent<game::hud::DailyQuestPointsBar>();
    platform::GameObject& sliderObject = Child(barObject, "Slider");
    sliderObject.GetComponent<platform::RectTransform>()->sizeDelta = platform::Vector2(800, 20);
    bar.slider = &sliderObject.AddComponent<platform::Slider>();
    bar.marksHolder = Child(barObject, "Marks").GetComponent<platform::RectTransform>();
    platform::GameObject& markObject = Child(root, "Mark");
    auto& mark = markObject.AddComponent<game::hud::DailyQuestRewardMark>();
    mark.pointsText = &Child(markObject, "Points").AddComponent<platform::Text>();
    mark.lastPointsText = &Child(markObject, "LastPoints").AddComponent<platform::Text>();
    mark.icon = &Child(markObject, "Icon").AddComponent<platform::Image>();
    mark.takeButton = &Child(markObject, "Button").AddComponent<platform::Button>();
    markObject.SetActive(false);
    auto& track = root.AddComponent<game::hud::DailyQuestRewardTrack>();
    track.markTemplate = &mark;
    track.pointsBar = &bar;
    const std::vector<game::DailyQuestRewardEntity*> rewards = daily.Rewards();
    std::int32_t points = 0;
    for (auto _ : state) {
        track.BuildRewards(rewards);
        // The total changes on every pass: 7, 14 and so on to 105, then 112 % 110 = 2. It stays
        // within 0 to 109, so it falls below, between and above the tier values of 10 to 100.
        track.SetProgress(rewards, points = (points + 7) % 110);
        engine.StepFrames(1);
        benchmark::DoNotOptimize(bar.TargetValue());
    }
}
BENCHMARK(BM_BuildRewardsAndSetProgress10Marks)->Unit(benchmark::kMicrosecond);

// Measures one Pace call on a full queue. Filling the queue and emptying what remains are done
// with the timer paused, so each iteration meets the same 1,000 notices.
void BM_PaceAFrameOf1000QueuedNotices(benchmark::State& state) {
    platform::Engine engine(Options());
    game::hud::RegisterHudComponents();
    platform::GameObject& viewObject = platform::GameObject::Create("Notices");
    platform::GameObject& toastObject = Child(viewObject, "Toast");
    auto& toast = toastObject.AddComponent<game::hud::BattlePassNoticeToast>();
    toast.label = &toastObject.AddComponent<platform::Text>();
    toast.displayTime = 0;  // back to the pool at once
    toastObject.SetActive(false);
    auto& view = viewObject.AddComponent<game::hud::BattlePassNoticeView>();
    view.toastTemplate = &toast;
    // The order matters, because the enqueue loop picks a term with a comparison used as an index:
    // false gives the gain, true the level-up.
    const std::string terms[] = {"+{0}", "BattlePass/Levelup"};
    for (auto _ : state) {
        state.PauseTiming();
        // Every tenth notice is a level-up, making 100 of them against 900 gains. For i = 20 the
        // call is a level-up with 6; for i = 23 it is a gain of 2.
        for (int i = 0; i < 1000; ++i) view.Enqueue(i % 7, terms[i % 10 == 0]);
        state.ResumeTiming();
        view.Pace(1.0f);  // one toast of all the gains; the level-ups wait for the next interval
        benchmark::DoNotOptimize(view.Queue().size());
        state.PauseTiming();
        // Takes the level-ups that the timed call left waiting, so they do not carry over into the
        // next iteration's queue.
        view.Pace(1.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PaceAFrameOf1000QueuedNotices)->Unit(benchmark::kMicrosecond);

}  // namespace
