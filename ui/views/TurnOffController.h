#pragma once
// A panel that removes itself as soon as it is created; its object stays.

#include "framework/views/UIPanel.h"

namespace game::views {

class TurnOffController : public framework::UIPanel {
    HF_TYPE_BODY(TurnOffController)
protected:
    void OnCreated() override;
};
HF_TYPE(TurnOffController, "Tessary.UI.TurnOffController", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(TurnOffController, framework::UIPanel)

}  // namespace game::views
