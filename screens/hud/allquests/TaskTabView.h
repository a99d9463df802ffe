#pragma once
// The all-quest window's Task tab panel: its content shows while the Task
// tab is on and hides when it goes off. The daily quests list goes inside.

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/progression/tutorial/allquests/TaskWindowController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::hud {

class TaskTabView : public framework::UIPanel, public framework::IControllerHandler<TaskWindowController> {
    HF_TYPE_BODY(TaskTabView)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<TaskWindowController>(*this);
    }

    void OnChangeWindow(bool shown) { SetActive(shown); }

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    void StopListening();

    platform::WeakRef<TaskWindowController> followed_;
};
HF_TYPE(TaskTabView, "Patterns.Scripts.AllQuestWindows.DailyRewardWindow.TaskTabView", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(TaskTabView, framework::UIPanel)

}  // namespace game::hud
