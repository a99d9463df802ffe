#pragma once
// The HUD tile of the daily quest that matters most: one done and waiting to
// be collected, else the first still running; hidden while the daily quests
// are off or nothing is left. A tap opens the Task tab of the all-quest window.

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/dailytasks/DailyTaskHudBarItem.h"

namespace game::hud {

class DailyTaskHUDBarUIController : public framework::UIPanel,
                                    public framework::IControllerHandler<DailyQuestController>,
                                    public framework::IControllerHandler<QuestUIWindowController> {
    HF_TYPE_BODY(DailyTaskHUDBarUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<DailyQuestController>(*this);
        list.Add<QuestUIWindowController>(*this);
    }

    platform::WeakRef<DailyTaskHudBarItem> tile;
    platform::WeakRef<platform::Button> refreshButton;

    void Repaint();
    // The quest the tile shows; none when every quest is collected.
    DailyQuestEntity* ChooseQuest() const;
    // What a tap on the tile does.
    void OpenDailyQuests();

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnEnable() override;

private:
    DailyQuestController* Quests() const;

    platform::Connection enabled_;
    platform::Connection questsChanged_;
    platform::Connection progress_;
    platform::WeakRef<platform::Button> listened_;
};
HF_TYPE(DailyTaskHUDBarUIController,
        "Patterns._Game._Scripts.Obsolete.DailyTaskNoteWindow.DailyTaskWindow.DailyTaskHUDBarUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(DailyTaskHUDBarUIController, framework::UIPanel, tile, refreshButton)

}  // namespace game::hud
