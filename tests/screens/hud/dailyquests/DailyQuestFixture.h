/*
 * Runs a real daily quest controller against fixed data and a recording reward receiver, so that
 * tests of the quest window need no shipped content. SetUp fills the model, hands the controller
 * its links and starts the first day's set, and TearDown destroys the controller before the base
 * closes the core. Progress moves a quest by writing its count into the model and then reporting
 * it through the task. The list and track builders make their views in code, each with a
 * switched-off template that the view is given to work from.
 */
#pragma once
// A daily quest controller of three first-day quests and three marks on a
// headless framework core, and the window's list, marks and bar built in code.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/progression/dailyquests/DailyQuestController.h"
#include "game/progression/quests/TaskFactory.h"
#include "game/progression/rewards/IRewardIdGrants.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/HudTypes.h"
#include "screens/hud/dailyquests/DailyQuestListView.h"
#include "screens/hud/dailyquests/DailyQuestRewardTrack.h"
#include "tests/framework/FrameworkWorld.h"

namespace dailyquesttest {

// Builds the data row of a kill task with the given goal. The enemy is always the same text value,
// so rows differ only in id, goal and icon.
inline game::TaskData KillRow(std::int64_t id, std::int32_t goal, std::string icon = "") {
    game::TaskData row;
    row.id = id;
    row.taskType = game::TaskType::KillEnemy;
    row.goalCount = goal;
    row.icon = std::move(icon);
    game::TaskValue enemy;
    enemy.kind = game::TaskValue::Kind::Text;
    enemy.text = "zombie";
    row.taskValues.entries.emplace_back("Enemy", enemy);
    return row;
}

// The rewards controller's part the daily quests use, as a list of what it paid.
class PaidRewards final : public game::IRewardIdGrants {
public:
    // Keeps the ids in the order they were paid, repeats included, so a reward granted twice can
    // be seen. The text argument is ignored.
    void GrantRewardById(std::int32_t rewardId, const std::string&) override { paid.push_back(rewardId); }
    // Every id is reported as known, so no reward table is needed behind the ids used in the
    // marks.
    bool HasReward(std::int32_t) const override { return true; }
    std::vector<std::int32_t> paid;
};

class DailyQuestFixture : public frameworktest::FrameworkWorld {
protected:
    void SetUp() override {
        game::hud::RegisterHudComponents();  // instantiating copies the views' fields
        StartCore();
        // Each row is keyed by its own id. The goals 5, 3 and 1 differ, so quests can be told
        // apart by their progress, and the last is done after a single count.
        rows = {{501, KillRow(501, 5)}, {502, KillRow(502, 3)}, {503, KillRow(503, 1)}};
        game::TaskFactoryContext context;
        context.bus = &Bus();
        factory = std::make_unique<game::TaskFactory>(rows, context);
        // The fifth values 20, 30 and 20 add up to 20, 50 and 70 in turn, the same numbers as the
        // fourth values of the three reward rows below. A change in one table needs the matching
        // change in the other to keep them in step.
        model.InjectBalance(std::vector<game::DailyQuestsConfig>{{1, 501, 0, 0, 20, "Easy", "", true},
                                                                 {2, 502, 0, 0, 30, "Easy", "", true},
                                                                 {3, 503, 0, 0, 20, "Easy", "", true}});
        model.InjectBalance(std::vector<game::DailyQuestsRewardsConfig>{
            {1, 0, 0, 20, 2, "coins"}, {2, 0, 0, 50, 1, "coins"}, {3, 0, 0, 70, 101, "coins"}});
        model.InjectBalance(std::vector<game::DailyQuestsConstantsConfig>{{"StartQuest", "1"}, {"RefreshCooldown", "24:00:00"}});
        platform::GameObject& go = platform::GameObject::Create("DailyQuests");
        object = &go;
        controller = &go.AddComponent<game::DailyQuestController>();
        // Model, event manager and links are all handed over before Initialize, which is the first
        // call that starts the controller working.
        controller->SetModel(&model);
        controller->SetEventManager(&Bus());
        game::DailyQuestController::Links links;
        links.factory = factory.get();
        links.rewards = &paid;
        // Level, time and random choice are constants, so each run picks the same quests. The
        // clock stands still at 08:00 UTC, and a test that needs a later day has to supply other
        // links.
        links.level = [] { return 1; };
        links.clock = [] { return platform::DateTime(2026, 3, 1, 8, 0, 0, platform::DateTimeKind::Utc); };
        links.random = [](std::size_t) { return std::size_t{0}; };
        links.findQuest = [](std::int64_t) { return nullptr; };
        controller->SetLinks(links);
        controller->Initialize();
        // No story quests here: switched on by hand, then the first day's set.
        controller->SetIsEnabled(true);
        controller->RefreshIfDue();
    }
    void TearDown() override {
        // The quests' tasks go before the factory that built them.
        if (object) platform::DestroyImmediate(*object);
        // The base goes last because the controller was given its bus. The factory is a member and
        // lives on until the fixture itself is destroyed.
        FrameworkWorld::TearDown();
    }

    // Sets a quest's count and reports it; reaching the goal completes it.
    void Progress(game::DailyQuestEntity& quest, std::int32_t count) {
        // The quest must be active: at throws for an id without an entry. The count is written
        // first, so that whatever reacts to the completion or the report reads the new value.
        model.Data().ActiveQuests.at(quest.Config().Id).TaskState.Count = count;
        // For quest 502 with a goal of 3, a count of 2 is only reported, while 3 completes the
        // task and then reports it. A second call at or above the goal calls Complete again.
        if (count >= quest.Task()->Data().Count()) quest.Task()->Complete();
        quest.Task()->OnProgressChanged();
    }

    // Every child already gets a RectTransform here, so callers fetch it and must not add another.
    static platform::GameObject& Child(platform::GameObject& parent, const char* name) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.GetTransform().SetParent(&parent.GetTransform(), false);
        go.AddComponent<platform::RectTransform>();
        return go;
    }
    static platform::Button& ButtonOn(platform::GameObject& parent, const char* name) {
        return Child(parent, name).AddComponent<platform::Button>();
    }

    // A click on the button, as the event system delivers it.
    static void Tap(platform::Button& button) {
        platform::PointerEventData click;
        button.OnPointerClick(click);
    }

    // A list whose row template has every reference.
    game::hud::DailyQuestListView& MakeList() {
        platform::GameObject& root = platform::GameObject::Create("QuestList");
        root.AddComponent<platform::RectTransform>();
        platform::GameObject& content = Child(root, "Content");
        platform::GameObject& row = Child(root, "RowTemplate");
        auto& view = row.AddComponent<game::hud::DailyQuestItemView>();
        platform::GameObject& description = Child(row, "Description");
        description.AddComponent<platform::Text>();
        view.description = &description.AddComponent<platform::Localize>();
        view.icon = &Child(row, "Icon").AddComponent<platform::Image>();
        view.progressText = &Child(row, "Progress").AddComponent<platform::Text>();
        view.pointsText = &Child(row, "Points").AddComponent<platform::Text>();
        view.collectedMark = &Child(row, "Collected");
        view.takeButton = &ButtonOn(row, "Take");
        // The row only serves as a pattern for the list, so it is switched off and does not appear
        // as a quest of its own.
        row.SetActive(false);
        auto& list = root.AddComponent<game::hud::DailyQuestListView>();
        list.rowTemplate = &view;
        list.content = content.GetComponent<platform::RectTransform>();
        return list;
    }

    // A track over an 800-wide bar at (100, -20), with a mark template.
    game::hud::DailyQuestRewardTrack& MakeTrack() {
        platform::GameObject& root = platform::GameObject::Create("Track");
        root.AddComponent<platform::RectTransform>();
        platform::GameObject& barObject = Child(root, "Bar");
        auto& bar = barObject.AddComponent<game::hud::DailyQuestPointsBar>();
        platform::GameObject& sliderObject = Child(barObject, "Slider");
        auto* sliderRect = sliderObject.GetComponent<platform::RectTransform>();
        sliderRect->sizeDelta = platform::Vector2(800, 20);
        sliderRect->anchoredPosition = platform::Vector2(100, -20);
        bar.slider = &sliderObject.AddComponent<platform::Slider>();
        bar.marksHolder = Child(barObject, "Marks").GetComponent<platform::RectTransform>();
        // A zero duration leaves no fill animation for a test to wait out.
        bar.fillDuration = 0;
        platform::GameObject& markObject = Child(root, "MarkTemplate");
        auto& mark = markObject.AddComponent<game::hud::DailyQuestRewardMark>();
        mark.pointsText = &Child(markObject, "Points").AddComponent<platform::Text>();
        mark.icon = &Child(markObject, "Icon").AddComponent<platform::Image>();
        // The mark has a second pair of text and icon beside the normal one. Both pairs are filled
        // in, so a test can look at either.
        mark.lastPointsText = &Child(markObject, "LastPoints").AddComponent<platform::Text>();
        mark.lastIcon = &Child(markObject, "LastIcon").AddComponent<platform::Image>();
        mark.takeButton = &ButtonOn(markObject, "Button");
        mark.collectedObject = &Child(markObject, "Collected");
        mark.readyObject = &Child(markObject, "Ready");
        mark.readyObject2 = &Child(markObject, "ReadyGlow");
        markObject.SetActive(false);
        auto& track = root.AddComponent<game::hud::DailyQuestRewardTrack>();
        track.markTemplate = &mark;
        track.pointsBar = &bar;
        return track;
    }

    // Declared before the factory that is built from it, so it is destroyed after it.
    std::map<std::int64_t, game::TaskData> rows;
    std::unique_ptr<game::TaskFactory> factory;
    game::DailyQuestModel model;
    PaidRewards paid;
    // Stays null until SetUp creates the object, which lets TearDown run after a SetUp that
    // stopped early. The controller below is a component of this object and goes with it.
    platform::GameObject* object = nullptr;
    game::DailyQuestController* controller = nullptr;
};

}  // namespace dailyquesttest
