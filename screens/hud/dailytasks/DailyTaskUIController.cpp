/*
 * Keeps the daily quest panel in step with its controllers: events from the quest controller
 * redraw the part they concern, while showing the tab redraws everything. Before that redraw,
 * OnShown pays out the ready tiers if a new set is due and then asks for the refresh, so the panel
 * is drawn from the state after the change. Tiers and quests are sorted into fresh vectors on each
 * call, and controllers are looked up when needed rather than stored.
 */
#include "screens/hud/dailytasks/DailyTaskUIController.h"

#include <algorithm>
#include <string>

#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {
namespace {

bool Waiting(const DailyQuestEntity& quest) { return quest.IsCompleted() && !quest.IsCollected(); }
// A quest may have no task; testing for it first avoids a null dereference and counts such a quest
// as not running.
bool Running(const DailyQuestEntity& quest) {
    return quest.Task() && quest.Task()->State().Status == TaskStatus::InProgress;
}

}  // namespace

// A view built outside a bound tree (or bound before the controller came)
// falls back to the game's registered controller.
DailyQuestController* DailyTaskUIController::Quests() const {
    if (auto* bound = IControllerHandler<DailyQuestController>::GetController()) return bound;
    return CoreController<DailyQuestController>();
}
AllQuestWindowsController* DailyTaskUIController::Windows() const {
    if (auto* bound = IControllerHandler<AllQuestWindowsController>::GetController()) return bound;
    return CoreController<AllQuestWindowsController>();
}
TaskWindowController* DailyTaskUIController::TaskTab() const {
    if (auto* bound = IControllerHandler<TaskWindowController>::GetController()) return bound;
    return CoreController<TaskWindowController>();
}

std::vector<DailyQuestRewardEntity*> DailyTaskUIController::OrderedRewardEntities() const {
    DailyQuestController* quests = Quests();
    if (!quests) return {};
    std::vector<DailyQuestRewardEntity*> tiers = quests->DailyQuestRewardEntities();
    // Tiers needing 50, 20 and 50 points come out as 20, then the two 50s in the order the
    // controller gave them. The sort works on a local vector, so the controller's own order is
    // untouched.
    std::stable_sort(tiers.begin(), tiers.end(), [](const DailyQuestRewardEntity* a, const DailyQuestRewardEntity* b) {
        return a->Config().PointsRequired < b->Config().PointsRequired;
    });
    return tiers;
}

std::vector<DailyQuestEntity*> DailyTaskUIController::OrderedQuests() const {
    DailyQuestController* quests = Quests();
    if (!quests) return {};
    std::vector<DailyQuestEntity*> list = quests->DailyQuestEntities();
    std::stable_sort(list.begin(), list.end(), [](const DailyQuestEntity* a, const DailyQuestEntity* b) {
        // Each test decides only when the two quests differ on it, which gives the sort a
        // consistent order. A waiting quest beats a running one, a running one beats an idle one,
        // and an idle uncollected one beats an idle collected one.
        if (Waiting(*a) != Waiting(*b)) return Waiting(*a);
        if (Running(*a) != Running(*b)) return Running(*a);
        return !a->IsCollected() && b->IsCollected();
    });
    return list;
}

void DailyTaskUIController::Initialize() {
    UIPanel::Initialize();
    RefreshEnabled();
}

// The lambdas hold a bare this, so the connections stored here have to be dropped in Unsubscribe
// before the panel goes away.
void DailyTaskUIController::Subscribe() {
    UIPanel::Subscribe();
    if (TaskWindowController* tab = TaskTab())
        tabChanged_ = tab->OnChangeWindow.Connect([this](bool shown) { OnChangeWindow(shown); });
    if (DailyQuestController* quests = Quests()) {
        points_ = quests->OnPointsUpdated.Connect([this] { RefreshPoints(); });
        questsChanged_ = quests->OnQuestsUpdated.Connect([this] { RefreshQuests(); });
        rewards_ = quests->OnRewardsUpdated.Connect([this] { RefreshRewards(); });
        enabled_ = quests->OnEnableUpdated.Connect([this] { RefreshEnabled(); });
    }
}

void DailyTaskUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    tabChanged_.Disconnect();
    points_.Disconnect();
    questsChanged_.Disconnect();
    rewards_.Disconnect();
    enabled_.Disconnect();
}

void DailyTaskUIController::OnEnable() {
    UIPanel::OnEnable();
    // The panel's object may be the shown object itself (under the window's
    // tab) or hold it (its own place in the HUD): either way the tab is up
    // only when the shown object is.
    if (IsActive()) OnShown();
}

void DailyTaskUIController::OnChangeWindow(bool shown) {
    if (platform::IsDestroyed(this)) return;
    // Read before SetActive, which can change the answer. Only a step from hidden to shown may run
    // OnShown below, so a repeated shown event does not collect and redraw again.
    const bool wasShown = IsActive();
    SetActive(shown);
    // A panel whose own object is the shown one ran OnShown from OnEnable.
    if (shown && !wasShown && targetObject.Get() && targetObject.Get() != &GetGameObject()) OnShown();
}

// Payment and replacement come before the redraws, otherwise the panel would first draw the ending
// day's set. The reward track is built before RefreshPoints sets its progress, so the progress
// applies to the tiers just built.
void DailyTaskUIController::OnShown() {
    if (DailyQuestController* quests = Quests(); quests && quests->IsRefreshDue()) CollectBeforeRefresh(*quests);
    RefreshEnabled();
    RefreshQuests();
    RefreshRewards();
    RefreshPoints();
    RefreshCountdown();
}

void DailyTaskUIController::CollectBeforeRefresh(DailyQuestController& quests) {
    // Taken first: collecting changes the tiers' state and may replace the list.
    const std::vector<DailyQuestRewardEntity*> tiers = OrderedRewardEntities();
    std::vector<std::int32_t> paid;
    for (DailyQuestRewardEntity* tier : tiers) {
        if (!tier->IsEnabled()) continue;
        const std::int32_t rewardId = tier->Config().RewardId;
        // Only a tier whose Collect succeeds adds its reward id. Ids are not merged, so two paid
        // tiers with the same reward give two entries in the notification.
        if (tier->Collect())
            paid.push_back(rewardId);
        else
            platform::Log::Warning("[DailyTaskUIController] tier " + std::to_string(tier->Config().Id) +
                                       " was ready but did not pay: left out of the notification",
                                   this);
    }
    // With nothing paid, neither the tab nor the notification is opened, but the refresh at the
    // end still runs.
    if (!paid.empty()) {
        if (AllQuestWindowsController* windows = Windows()) windows->OpenTaskTab();
        if (MailAndDailyQuestNotificationView* view = notificationView.Get()) view->ShowRewards(paid);
    }
    quests.RefreshIfDue();
}

void DailyTaskUIController::ShowInfo() {
    if (platform::GameObject* panel = infoPanel.Get()) panel->SetActive(true);
}
void DailyTaskUIController::HideInfo() {
    if (platform::GameObject* panel = infoPanel.Get()) panel->SetActive(false);
}

void DailyTaskUIController::RefreshEnabled() {
    DailyQuestController* quests = Quests();
    // With no quest controller the object is hidden, just as when the quests are off.
    if (platform::GameObject* shown = enabledObject.Get()) shown->SetActive(quests && quests->IsEnabled());
}

void DailyTaskUIController::RefreshQuests() {
    if (DailyQuestListView* list = questList.Get()) list->ShowQuests(OrderedQuests());
}

void DailyTaskUIController::RefreshRewards() {
    if (DailyQuestRewardTrack* track = rewardTrack.Get()) track->BuildRewards(OrderedRewardEntities());
}

void DailyTaskUIController::RefreshPoints() {
    DailyQuestController* quests = Quests();
    if (!quests) return;
    if (platform::Text* text = pointsText.Get()) text->SetText(std::to_string(quests->Points()));
    if (DailyQuestRewardTrack* track = rewardTrack.Get()) track->SetProgress(OrderedRewardEntities(), quests->Points());
}

void DailyTaskUIController::RefreshCountdown() {
    DailyQuestController* quests = Quests();
    TimerText* label = countdown.Get();
    if (!quests || !label) return;
    // Either time may be missing, and then the label keeps what it had. With the update at 18:00
    // and now at 15:30 it is given 2 hours 30 minutes. This class sets it only when the tab is
    // shown.
    const std::optional<platform::DateTime> until = quests->UpdateTime();
    const std::optional<platform::DateTime> now = quests->Now();
    if (!until || !now) return;
    label->Set(*until - *now);
}

}  // namespace game::hud
