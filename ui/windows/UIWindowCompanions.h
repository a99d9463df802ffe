#pragma once
// Components beside a window: a key that toggles it, and a list of windows
// that show and hide with it.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/input/KeyCode.h"
#include "platform/runtime/WeakRef.h"
#include "ui/windows/UIWindowUtility.h"

namespace game::windows {

// Toggles the window on its object in each frame its key went down.
class UIWindowInputHandler : public platform::Behaviour, public IUIWindowInputHandler {
    HF_TYPE_BODY(UIWindowInputHandler)
public:
    void Awake() override;
    void Update() override;

    platform::KeyCode keyCode = platform::KeyCode::None;

private:
    platform::WeakRef<UIWindow> window_;
};
HF_TYPE(UIWindowInputHandler, "Tessary.UI.UIWindowInputHandler", HF_BASES(platform::Behaviour, IUIWindowInputHandler),
        .module = "Game")
HF_RECORD(UIWindowInputHandler, keyCode)

// The listed windows follow the shown and hidden notices of the window on its
// object (so also when it is shown through a page or a parent).
class UIWindowSync : public platform::Behaviour {
    HF_TYPE_BODY(UIWindowSync)
public:
    void Awake() override;
    void OnDestroy() override;

    std::vector<platform::WeakRef<UIWindow>> windows;
    bool showTogether = true;
    bool hideTogether = true;

private:
    void ShowTogether();
    void HideTogether();

    platform::WeakRef<UIWindow> own_;
};
HF_TYPE(UIWindowSync, "Tessary.UI.UIWindowSync", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(UIWindowSync, windows, showTogether, hideTogether)

}  // namespace game::windows
