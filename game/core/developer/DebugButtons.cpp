#include "game/core/developer/DebugButtons.h"

#include <stdexcept>

#include "game/core/developer/DeveloperLinks.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"

namespace game {

void DebugExceptionButton::Awake() {
    if (!button) button = GetGameObject().GetComponent<platform::Button>();
    if (platform::Button* own = button.Get()) own->onClick.AddListener({this, &DebugExceptionButton::Throw});
}

void DebugExceptionButton::OnDestroy() {
    if (platform::Button* own = button.Get()) own->onClick.RemoveListener({this, &DebugExceptionButton::Throw});
}

void DebugExceptionButton::Throw() { throw std::runtime_error(kMessage); }

void AdDebuggerButton::Awake() {
    if (!button) button = GetGameObject().GetComponent<platform::Button>();
}

void AdDebuggerButton::OnEnable() {
    if (platform::Button* own = button.Get()) own->onClick.AddListener({this, &AdDebuggerButton::OpenDebugger});
}

void AdDebuggerButton::OnDisable() {
    if (platform::Button* own = button.Get()) own->onClick.RemoveListener({this, &AdDebuggerButton::OpenDebugger});
}

void AdDebuggerButton::OpenDebugger() {
    if (const auto& open = TheDeveloperLinks().openAdDebugger) open();
}

} // namespace game
