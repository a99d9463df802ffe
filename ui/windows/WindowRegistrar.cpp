/*
 * Keeps window names in a set on one registrar, which Awake puts in the engine's instance slot,
 * Instance reads and OnDestroy clears.
 */
#include "ui/windows/WindowRegistrar.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"

namespace game::windows {

WindowRegistrar* WindowRegistrar::Instance() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<WindowRegistrar>() : nullptr;
}

// Names are not counted: registering "shop" twice leaves one entry, so a single Unregister removes
// it.
void WindowRegistrar::Register(std::string_view windowName) { windows_.emplace(windowName); }

void WindowRegistrar::Unregister(std::string_view windowName) {
    // An unknown name is ignored.
    if (auto found = windows_.find(windowName); found != windows_.end()) windows_.erase(found);
}

void WindowRegistrar::Awake() {
    platform::Engine& engine = platform::Engine::Current();
    if (engine.Instance<WindowRegistrar>() && engine.Instance<WindowRegistrar>() != this) {
        platform::Destroy(*this);
        return;
    }
    engine.SetInstance<WindowRegistrar>(this);
}

void WindowRegistrar::OnDestroy() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    // Only the holder clears the slot, so destroying a rejected duplicate leaves the first
    // registrar reachable.
    if (engine && engine->Instance<WindowRegistrar>() == this) engine->SetInstance<WindowRegistrar>(nullptr);
}

}  // namespace game::windows
