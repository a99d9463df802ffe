#pragma once
// The HUD's quest button: opens the all-quest window on the story quests with
// the default selection, and tells the bus which HUD button was pressed and
// that the "Quest" window opened. It drops its click listener when disabled
// or destroyed, so a button that outlives it calls nothing.

#include <string>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game::hud {

class OpenAllQuestUIController : public framework::UIPanel,
                                 public framework::IControllerHandler<QuestUIWindowController> {
    HF_TYPE_BODY(OpenAllQuestUIController)
public:
    static constexpr const char* kWindowId = "Quest";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<QuestUIWindowController>(*this);
    }

    platform::WeakRef<platform::Button> button;
    // The name the press is announced under.
    std::string buttonType = "Quest";

    void Open();

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    void StopListening();

    platform::WeakRef<platform::Button> listened_;
};
HF_TYPE(OpenAllQuestUIController, "Patterns.Scripts.AllQuestWindows.OpenAllQuestUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(OpenAllQuestUIController, framework::UIPanel, button, buttonType)

}  // namespace game::hud
