/*
 * Puts click handlers on two developer canvas buttons and takes them off again. Each component
 * settles its button in Awake, preferring the scene's reference over one on its own object. The
 * exception button then listens until OnDestroy, the ad button only between OnEnable and
 * OnDisable. Ad actions leave through TheDeveloperLinks, so this code needs no ad type.
 */
#include "game/core/developer/DebugButtons.h"

#include <stdexcept>

#include "game/core/developer/DeveloperLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"

namespace game {

void DebugExceptionButton::Awake() {
    if (!button) button = GetGameObject().GetComponent<platform::Button>();
    if (platform::Button* own = button.Get()) own->onClick.AddListener({this, &DebugExceptionButton::Throw});
}

void DebugExceptionButton::OnDestroy() {
    // The weak reference is read again because the button may have been destroyed before this
    // component.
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

void AdDebuggerButton::RequestAd(const platform::MessageArg& placement) {
    // Both a non-text argument and an empty id end in the error, so the link only receives a
    // non-empty id.
    const auto* id = std::get_if<std::string>(&placement);
    if (id == nullptr || id->empty()) {
        platform::Log::Error("[AdDebuggerButton] RequestAd needs a placement id as its text argument");
        return;
    }
    if (const auto& request = TheDeveloperLinks().requestAd) request(*id);
}

void AdDebuggerButton::RegisterMessages() {
    // Skips registration when a receiver already exists, so repeated calls add no duplicate.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<AdDebuggerButton>(), "RequestAd").empty())
        platform::ComponentRegistry::RegisterMessage<AdDebuggerButton>("RequestAd", &AdDebuggerButton::RequestAd);
}

} // namespace game
