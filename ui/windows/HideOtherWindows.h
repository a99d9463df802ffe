#pragma once
// Beside a window: while it is shown, the other visible windows of the scene
// are hidden (only the first of them in scene order with hideOnlyFirst), and
// when it hides they come back. A window destroyed in between is not restored.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::windows {

class UIWindow;

class HideOtherWindows : public platform::Behaviour {
    HF_TYPE_BODY(HideOtherWindows)
public:
    bool hideOnlyFirst = true;
    bool restoreOnHide = true;

    void Start() override;
    void OnDestroy() override;

    // The windows this helper hid and will show again.
    std::vector<UIWindow*> HiddenWindows() const;

private:
    UIWindow* Window();
    void OnShown();
    void OnHidden();

    platform::WeakRef<UIWindow> window_;
    std::vector<platform::WeakRef<UIWindow>> allWindows_;
    std::vector<platform::WeakRef<UIWindow>> hiddenWindows_;
};
HF_TYPE(HideOtherWindows, "Inventory.UI.HideOtherWindows", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(HideOtherWindows, hideOnlyFirst, restoreOnHide)

}  // namespace game::windows
