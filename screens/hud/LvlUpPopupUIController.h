#pragma once
// The HUD's level-up animation: on each LevelUp of its controller it shows the
// animator's object and fires the trigger (default "LevelUp"); the animation
// hides it again.

#include <string>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/player/levelup/LvlUpPopupController.h"
#include "platform/animation/Animator.h"
#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"

namespace ui {

class LvlUpPopupUIController : public framework::UIPanel,
                               public framework::IControllerHandler<game::LvlUpPopupController> {
    HF_TYPE_BODY(LvlUpPopupUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<game::LvlUpPopupController>(*this);
    }

    platform::WeakRef<platform::Animator> animator;
    std::string triggerName = "LevelUp";

    void OnLevelUp();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    platform::Connection levelUp_;
};
HF_TYPE(LvlUpPopupUIController, "Scripts.LvlUpPopup.LvlUpPopupUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(LvlUpPopupUIController, framework::UIPanel, animator, triggerName)

} // namespace ui
