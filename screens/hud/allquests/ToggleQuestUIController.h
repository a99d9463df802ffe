#pragma once
// The tab toggle of the Quest tab: on resets the quest window to the story quests and shows it.

#include "framework/views/IControllerHandler.h"
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/allquests/MainToggleView.h"

namespace game::hud {

class ToggleQuestUIController : public MainToggleView, public framework::IControllerHandler<QuestUIWindowController> {
    HF_TYPE_BODY(ToggleQuestUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<QuestUIWindowController>(*this); }

    void ChangeToggle(bool on) override;
};
HF_TYPE(ToggleQuestUIController, "Patterns.Scripts.AllQuestWindows.Quest.ToggleQuestUIController", HF_BASES(MainToggleView), .module = "Game")
HF_RECORD_DERIVED(ToggleQuestUIController, MainToggleView)

}  // namespace game::hud
