#pragma once
// The all-quest window's Task tab: its toggle tells the daily quests panel to
// show or hide and the bus that the daily quest window opened or closed (a
// close only after an opening).

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TaskWindowController : public framework::ModellessSceneController {
    HF_TYPE_BODY(TaskWindowController)
public:
    void SetTabActive(bool active);
    bool IsOpen() const { return open_; }

    platform::Event<bool> OnChangeWindow;

private:
    bool open_ = false;
};
HF_TYPE(TaskWindowController, "Patterns.Scripts.AllQuestWindows.DailyRewardWindow.TaskWindowController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game
