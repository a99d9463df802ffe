#pragma once
// The tab toggle of the Task tab: the daily quests panel shows or hides.

#include "framework/views/IControllerHandler.h"
#include "game/progression/tutorial/allquests/TaskWindowController.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/allquests/MainToggleView.h"

namespace game::hud {

class ToggleTaskUIController : public MainToggleView, public framework::IControllerHandler<TaskWindowController> {
    HF_TYPE_BODY(ToggleTaskUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<TaskWindowController>(*this); }

    void ChangeToggle(bool on) override;
};
HF_TYPE(ToggleTaskUIController, "Patterns.Scripts.AllQuestWindows.DailyRewardWindow.ToggleTaskUIController", HF_BASES(MainToggleView), .module = "Game")
HF_RECORD_DERIVED(ToggleTaskUIController, MainToggleView)

}  // namespace game::hud
