#pragma once
// Hides a canvas and its canvas groups while building mode or a dialogue hides
// the rest of the UI ("HIDE_UI") and shows them again on "SHOW_UI". Without a
// canvas it removes itself when enabled.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

class UIEnableController : public platform::Behaviour {
    HF_TYPE_BODY(UIEnableController)
public:
    platform::WeakRef<platform::Canvas> Canvas;
    std::vector<platform::WeakRef<platform::CanvasGroup>> CanvasGroups;

    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();
    // Alpha, interaction and raycasts follow state; a missing group is skipped.
    static void SetGroupVisible(platform::CanvasGroup* canvasGroup, bool state);

private:
    bool listening_ = false;
};
HF_TYPE(UIEnableController, "Survival.Building.UIEnableController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(UIEnableController, Canvas, CanvasGroups)

} // namespace game
