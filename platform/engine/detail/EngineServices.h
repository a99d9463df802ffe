#pragma once
// Per-engine state of the modules built over the engine core (the physics and
// navigation worlds, the screen and application facts, the camera list).
//
// Service<T>(engine) returns the engine's one T, creating it on first use with
// T(Engine&). The engine frees its services after all of its objects, in the
// reverse order of their creation, so an object's OnDisable or OnDestroy may
// still reach them; nothing else frees them. Find<T>() is the current engine's
// T when both exist, else null: destructors of components use it, since they
// may run while no engine is current.

#include <memory>
#include <utility>

#include "platform/engine/Engine.h"

namespace platform::detail {

// Keeps item alive until engine's teardown (after its objects are gone).
void KeepWithEngine(Engine& engine, std::shared_ptr<void> item);

template <class T>
T& Service(Engine& engine) {
    if (T* existing = engine.Instance<T>()) return *existing;
    auto created = std::make_shared<T>(engine);
    T* raw = created.get();
    KeepWithEngine(engine, std::move(created));
    engine.SetInstance<T>(raw);
    return *raw;
}

template <class T>
T& Service() {
    return Service<T>(Engine::Current());
}

template <class T>
T* FindService() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->Instance<T>() : nullptr;
}

}  // namespace platform::detail
