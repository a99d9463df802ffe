/*
 * Keeps one HUD tile in step with the daily quests. Three controller signals and the refresh
 * button all lead to Repaint, which chooses the quest afresh and hands it to the tile together
 * with a tap callback that comes back to OpenDailyQuests.
 */
#include "screens/hud/dailytasks/DailyTaskHUDBarUIController.h"

#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {

// A controller bound to this panel wins over the core's; the lookup runs on each call.
DailyQuestController* DailyTaskHUDBarUIController::Quests() const {
    if (auto* bound = IControllerHandler<DailyQuestController>::GetController()) return bound;
    return CoreController<DailyQuestController>();
}

void DailyTaskHUDBarUIController::Subscribe() {
    UIPanel::Subscribe();
    if (DailyQuestController* quests = Quests()) {
        enabled_ = quests->OnEnableUpdated.Connect([this] { Repaint(); });
        questsChanged_ = quests->OnQuestsUpdated.Connect([this] { Repaint(); });
        progress_ = quests->GameTaskProgressChanged.Connect([this] { Repaint(); });
    }
    // An occupied listened_ keeps a repeated Subscribe from adding a second listener. It also
    // remembers which button was hooked, so Unsubscribe detaches from that one even if
    // refreshButton has changed.
    if (platform::Button* refresh = refreshButton.Get(); refresh && !listened_.Get()) {
        refresh->onClick.AddListener({this, &DailyTaskHUDBarUIController::Repaint});
        listened_ = refresh;
    }
}

void DailyTaskHUDBarUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    enabled_.Disconnect();
    questsChanged_.Disconnect();
    progress_.Disconnect();
    if (platform::Button* refresh = listened_.Get())
        refresh->onClick.RemoveListener({this, &DailyTaskHUDBarUIController::Repaint});
    listened_ = nullptr;
}

void DailyTaskHUDBarUIController::OnEnable() {
    UIPanel::OnEnable();
    // The signals only report changes, so the first picture needs a repaint of its own.
    Repaint();
}

// Two passes in list order: with A running, B collected and C done but uncollected, C is chosen;
// once C is collected, A is.
DailyQuestEntity* DailyTaskHUDBarUIController::ChooseQuest() const {
    DailyQuestController* quests = Quests();
    if (!quests) return nullptr;
    const std::vector<DailyQuestEntity*> all = quests->DailyQuestEntities();
    for (DailyQuestEntity* quest : all)
        if (quest->IsCompleted() && !quest->IsCollected()) return quest;
    for (DailyQuestEntity* quest : all)
        if (!quest->IsCompleted() && !quest->IsCollected()) return quest;
    return nullptr;
}

void DailyTaskHUDBarUIController::Repaint() {
    if (platform::IsDestroyed(this)) return;
    DailyTaskHudBarItem* item = tile.Get();
    if (!item) return;
    DailyQuestController* quests = Quests();
    DailyQuestEntity* quest = quests && quests->IsEnabled() ? ChooseQuest() : nullptr;
    item->GetGameObject().SetActive(quest != nullptr);
    if (!quest) return;
    // The tile keeps this callback after Repaint returns, so it holds the panel weakly.
    item->Init(*quest, [self = platform::WeakRef<DailyTaskHUDBarUIController>(this)] {
        if (DailyTaskHUDBarUIController* live = self.Get()) live->OpenDailyQuests();
    });
}

void DailyTaskHUDBarUIController::OpenDailyQuests() {
    QuestUIWindowController* window = IControllerHandler<QuestUIWindowController>::GetController();
    if (!window) window = CoreController<QuestUIWindowController>();
    if (!window) {
        platform::Log::Warning("[DailyTaskHUDBarUIController] no quest window controller: the Task tab stays shut", this);
        return;
    }
    window->OpenDailyQuests();
}

}  // namespace game::hud
