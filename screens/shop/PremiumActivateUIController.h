/*
 * Showing and hiding only switch the panel's active state, so the button listeners stay attached
 * while it is hidden. The button list is a recorded field; the flag is runtime state left out of
 * the record.
 */
#pragma once
// A premium panel that each of its buttons hides; Show brings it back.

#include <vector>

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game::shop {

class PremiumActivateUIController : public framework::UIPanel {
    HF_TYPE_BODY(PremiumActivateUIController)
public:
    std::vector<platform::WeakRef<platform::Button>> buttons;

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    // True from the first Initialize until OnDestroy; a button put in the list in between gets no
    // listener.
    bool listening_ = false;
};
HF_TYPE(PremiumActivateUIController, "Scripts.Shop.Premium.PremiumActivateUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(PremiumActivateUIController, framework::UIPanel, buttons)

} // namespace game::shop
