// Wires the input module into an engine: the on-screen controls' bindings and
// the input phase.

#include <memory>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/OnScreenControls.h"

namespace platform {

void InstallInput(Engine& engine) {
    ComponentRegistry::Register<OnScreenStick>();
    ComponentRegistry::Register<OnScreenButton>();
    // The hook owns the system and the settings assets it loaded.
    auto system = std::make_shared<InputSystem>(engine);
    engine.SetInstance<InputSystem>(system.get());
    engine.AddPhaseHook(EnginePhase::Input, [system] { system->Update(); });
}

}  // namespace platform
