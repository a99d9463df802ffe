/*
 * Keeps one live object registered with the engine as the holder of the store's roots: Awake
 * claims the place, Instance looks it up and OnDestroy gives it up.
 */
#include "game/monetisation/store/legacy/StorePresentationRoots.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game::legacystore {

StorePresentationRoots* StorePresentationRoots::Instance() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<StorePresentationRoots>() : nullptr;
}

void StorePresentationRoots::Awake() {
    platform::Engine& engine = platform::Engine::Current();
    if (engine.Instance<StorePresentationRoots>() && engine.Instance<StorePresentationRoots>() != this) {
        // A latecomer leaves before it registers or is marked to outlive the scene.
        platform::Destroy(GetGameObject());
        return;
    }
    engine.SetInstance<StorePresentationRoots>(this);
    platform::DontDestroyOnLoad(GetGameObject());
}

void StorePresentationRoots::OnDestroy() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    // A destroyed duplicate also gets here, and must not unregister the live holder.
    if (engine && engine->Instance<StorePresentationRoots>() == this)
        engine->SetInstance<StorePresentationRoots>(nullptr);
}

}  // namespace game::legacystore
