// Wires the audio module into an engine: the source binding, the clip kinds
// and the per-frame update on the real clock.

#include <memory>

#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Engine.h"

namespace platform {

void InstallAudio(Engine& engine) {
    ComponentRegistry::Register<AudioSource>();
    AudioClip::RegisterKind(engine.Assets());
    // The hook owns the system; the engine destroys its objects (which stop
    // their sources) before its hooks.
    auto system = std::make_shared<AudioSystem>(engine);
    engine.SetInstance<AudioSystem>(system.get());
    engine.AddPhaseHook(EnginePhase::Animate, [system] { system->Update(); });
}

}  // namespace platform
