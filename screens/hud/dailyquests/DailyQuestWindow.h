#pragma once
// The daily quest window of the home HUD: its button opens it; opened, it
// lists the day's quests and the reward marks, and moves the bar with every
// collect while it stays open.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/dailyquests/DailyQuestListView.h"
#include "screens/hud/NotificationView.h"
#include "screens/hud/dailyquests/DailyQuestRewardTrack.h"

namespace game {
class DailyQuestController;
struct NotificationSetEvent;
}

namespace game::hud {

class DailyQuestWindow : public platform::Behaviour {
    HF_TYPE_BODY(DailyQuestWindow)
public:
    platform::WeakRef<platform::GameObject> window;
    platform::WeakRef<platform::Button> openButton;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<DailyQuestListView> questList;
    platform::WeakRef<DailyQuestRewardTrack> rewardTrack;
    // The open button's badge: quests and marks waiting to be collected.
    platform::WeakRef<NotificationView> badge;

    void OnBadge(const NotificationSetEvent& event);

    void Open();
    void Close();
    bool IsOpen() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill();
    void MoveBar();
    DailyQuestController* Quests() const;

    platform::Connection changed_;
    platform::Connection collected_;
    bool hearing_ = false;
};
HF_TYPE(DailyQuestWindow, "Survival.UI.DailyQuests.DailyQuestWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DailyQuestWindow, window, openButton, closeButton, questList, rewardTrack, badge)

}  // namespace game::hud
