#pragma once
// The Task tab of the all-quest window: the day's quests, the reward track,
// the points and the time to the next set. Each time the tab shows it first
// pays what the ending day earned: when a new set is due, every tier whose
// points were reached is collected (in order of the points they need) and the
// tiers that paid are shown in the notification, then the set is replaced.
// A tier that refuses to pay is left out of the notification, so nothing is
// shown that was not given.

#include <cstdint>
#include <vector>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "game/progression/tutorial/allquests/AllQuestWindowsController.h"
#include "game/progression/tutorial/allquests/TaskWindowController.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/dailyquests/DailyQuestListView.h"
#include "screens/hud/dailyquests/DailyQuestPopups.h"
#include "screens/hud/dailyquests/DailyQuestRewardTrack.h"

namespace game::hud {

class DailyTaskUIController : public framework::UIPanel,
                              public framework::IControllerHandler<DailyQuestController>,
                              public framework::IControllerHandler<AllQuestWindowsController>,
                              public framework::IControllerHandler<TaskWindowController> {
    HF_TYPE_BODY(DailyTaskUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<DailyQuestController>(*this);
        list.Add<AllQuestWindowsController>(*this);
        list.Add<TaskWindowController>(*this);
    }

    platform::WeakRef<platform::Text> pointsText;
    platform::WeakRef<platform::GameObject> infoPanel;
    platform::WeakRef<MailAndDailyQuestNotificationView> notificationView;
    // Shown only while the daily quests are on.
    platform::WeakRef<platform::GameObject> enabledObject;
    platform::WeakRef<TimerText> countdown;
    platform::WeakRef<DailyQuestListView> questList;
    platform::WeakRef<DailyQuestRewardTrack> rewardTrack;

    // The tiers by the points they need, as a new list.
    std::vector<DailyQuestRewardEntity*> OrderedRewardEntities() const;
    // The day's quests as the list shows them: completed and waiting first,
    // then those in progress, collected last; the controller's order among equals.
    std::vector<DailyQuestEntity*> OrderedQuests() const;

    // Bound to the info buttons in the scene.
    void ShowInfo();
    void HideInfo();

    // What showing the tab does: the collection before a due new set, then
    // every part redrawn.
    void OnShown();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnEnable() override;

private:
    DailyQuestController* Quests() const;
    AllQuestWindowsController* Windows() const;
    TaskWindowController* TaskTab() const;
    void CollectBeforeRefresh(DailyQuestController& quests);
    void OnChangeWindow(bool shown);
    void RefreshEnabled();
    void RefreshQuests();
    void RefreshRewards();
    void RefreshPoints();
    void RefreshCountdown();

    platform::Connection tabChanged_;
    platform::Connection points_;
    platform::Connection questsChanged_;
    platform::Connection rewards_;
    platform::Connection enabled_;
};
HF_TYPE(DailyTaskUIController,
        "Patterns._Game._Scripts.Obsolete.DailyTaskNoteWindow.DailyTaskWindow.DailyTaskUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(DailyTaskUIController, framework::UIPanel, pointsText, infoPanel, notificationView, enabledObject,
                  countdown, questList, rewardTrack)

}  // namespace game::hud
