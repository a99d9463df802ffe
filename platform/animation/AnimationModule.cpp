// Wires the animation module into an engine: component bindings, asset kinds
// and the animation phase.

#include <memory>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Engine.h"

namespace platform {

void InstallAnimation(Engine& engine) {
    ComponentRegistry::Register<Animator>();
    ComponentRegistry::Register<Animation>();
    ComponentRegistry::Register<PlayableDirector>();
    ComponentRegistry::Register<ParticleSystem>();
    AnimationClip::RegisterKind(engine.Assets());
    AnimatorController::RegisterKind(engine.Assets());
    // The hook owns the system; the engine destroys its objects (which leave
    // the list) before its hooks.
    auto system = std::make_shared<AnimationSystem>();
    engine.SetInstance<AnimationSystem>(system.get());
    engine.AddPhaseHook(EnginePhase::Animate, [system, &engine] {
        TimeState& time = engine.GetTime();
        system->Animate({time.DeltaTime(), time.UnscaledDeltaTime()});
    });
}

}  // namespace platform
