#pragma once
// Which tab of the all-quest window opens. The window follows OnOpenWindow;
// the Task tab also tells the bus the daily quest window opened, which the
// tutorial triggers and analytics hear.

#include "framework/controllers/ModellessController.h"
#include "game/progression/tutorial/allquests/AllQuestWindowType.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class AllQuestWindowsController : public framework::ModellessSceneController {
    HF_TYPE_BODY(AllQuestWindowsController)
public:
    static constexpr const char* kDailyQuestWindow = "DailyQuestWindow";

    void OpenMainTab() { OnOpenWindow.Invoke(AllQuestWindowType::Main); }
    void OpenNoteTab() { OnOpenWindow.Invoke(AllQuestWindowType::Note); }
    void OpenTaskTab();

    platform::Event<AllQuestWindowType> OnOpenWindow;
};
HF_TYPE(AllQuestWindowsController, "Patterns.Scripts.AllQuestWindows.AllQuestWindowsController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game
