#pragma once
// The provisions counter of the HUD: while shown it reads the provisions count
// as decimal text and follows its changes; its button opens the gold shop. The
// currency controller is a section of the game manager, which binding hands to
// the view.

#include <cstdint>

#include "framework/views/UIPanel.h"
#include "game/core/manager/GameManager.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game {

class ProvisionsCounterView : public framework::UIPanel, public framework::IControllerHandler<GameManager> {
    HF_TYPE_BODY(ProvisionsCounterView)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<GameManager>(*this); }

    platform::WeakRef<platform::Text> text;
    platform::WeakRef<platform::Button> button;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    GameManagerCurrencyController* Currency() const;
    void OnProvisionsChange(std::int32_t provisions);
    void OpenGoldShop();

    bool subscribed_ = false;
};
HF_TYPE(ProvisionsCounterView, "Survival.UI.ProvisionsCounterView", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(ProvisionsCounterView, framework::UIPanel, text, button)

}  // namespace game
