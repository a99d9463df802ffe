#pragma once
// Marks a popup the back button may close, with its priority: the back press
// closes the open popups of the highest priority. Open means the window's
// visible flag, else the panel's visibility, else the element's own activity.

#include <cstdint>

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/windows/UIWindow.h"

namespace game::hud {

class ClosablePopup : public platform::Behaviour {
    HF_TYPE_BODY(ClosablePopup)
public:
    std::int32_t priority = 0;
    bool flag = false;  // a scene value nothing reads
    platform::WeakRef<windows::UIWindow> window;
    platform::WeakRef<framework::UIPanel> panel;

    bool IsOpen() const;
    // Hides the window, hides the panel; with neither, deactivates the element.
    void Disable();

    void Awake() override;
};
HF_TYPE(ClosablePopup, "Survival.UI.ClosablePopup", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ClosablePopup, priority, flag, window, panel)

}  // namespace game::hud
