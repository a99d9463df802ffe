/*
 * Runs the daily quest window on the home HUD and the waiting count on its open button. Awake
 * wires the buttons. While the component is enabled it listens on the core bus for badge counts.
 * Open shows the window and Fill draws it from the quest controller, then connects two controller
 * signals that move the bar until Close or OnDisable cuts them.
 */
#include "screens/hud/dailyquests/DailyQuestWindow.h"

#include "game/core/events/NotificationSetEvent.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {

DailyQuestController* DailyQuestWindow::Quests() const { return CoreController<DailyQuestController>(); }

void DailyQuestWindow::Awake() {
    if (platform::Button* button = openButton.Get())
        button->onClick.AddListener(std::function<void()>([this] { Open(); }));
    if (platform::Button* button = closeButton.Get())
        button->onClick.AddListener(std::function<void()>([this] { Close(); }));
}

void DailyQuestWindow::OnEnable() {
    // hearing_ records whether the bus subscription exists, so a repeated enable does not
    // subscribe twice and OnDisable removes only what was added.
    if (framework::EventManager* bus = CoreBus(); bus && !hearing_) {
        bus->Subscribe<NotificationSetEvent>(this, &DailyQuestWindow::OnBadge);
        hearing_ = true;
    }
    // The badge was last published before this scene loaded.
    if (DailyQuestController* quests = Quests(); quests && badge.Get()) badge->Repaint(quests->WaitingCount());
}

// The signals are cut here as well as in Close, because the HUD can be disabled while the window
// is still open and their callbacks hold a plain this.
void DailyQuestWindow::OnDisable() {
    changed_.Disconnect();
    collected_.Disconnect();
    if (framework::EventManager* bus = CoreBus(); bus && hearing_)
        bus->Unsubscribe<NotificationSetEvent>(this, &DailyQuestWindow::OnBadge);
    hearing_ = false;
}

void DailyQuestWindow::OnBadge(const NotificationSetEvent& event) {
    // One event type carries the counts of several notification kinds; without this test another
    // kind's number would overwrite the quest count.
    if (event.Type != NotificationType::DailyQuests) return;
    if (NotificationView* view = badge.Get()) view->Repaint(event.Value);
}

void DailyQuestWindow::Open() {
    // A new day's set is made when the window asks for it.
    if (DailyQuestController* quests = Quests()) quests->RefreshIfDue();
    if (platform::GameObject* root = window.Get()) root->SetActive(true);
    Fill();
}

void DailyQuestWindow::Close() {
    changed_.Disconnect();
    collected_.Disconnect();
    if (platform::GameObject* root = window.Get()) root->SetActive(false);
}

// False also when the window object is itself active but one of its parents is not.
bool DailyQuestWindow::IsOpen() const { return window.Get() && window.Get()->ActiveInHierarchy(); }

void DailyQuestWindow::Fill() {
    DailyQuestController* quests = Quests();
    // Without a controller the window still opens, but nothing is filled in or connected.
    if (!quests) return;
    if (DailyQuestListView* list = questList.Get()) list->ShowQuests(quests->DailyQuestEntities());
    if (DailyQuestRewardTrack* track = rewardTrack.Get()) track->BuildRewards(quests->OrderedRewards());
    MoveBar();
    // Both signals only move the bar; the quest list and the reward marks are built once per Fill.
    changed_ = quests->OnPointsUpdated.Connect([this] { MoveBar(); });
    collected_ = quests->OnQuestsUpdated.Connect([this] { MoveBar(); });
}

void DailyQuestWindow::MoveBar() {
    DailyQuestController* quests = Quests();
    if (DailyQuestRewardTrack* track = rewardTrack.Get(); track && quests)
        track->SetProgress(quests->OrderedRewards(), quests->Points());
}

}  // namespace game::hud
