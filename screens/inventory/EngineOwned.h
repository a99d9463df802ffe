#pragma once
// Shared state of the inventory screens that lives as long as the running
// engine: every new engine (every test) starts with a fresh T.

#include <memory>

#include "platform/engine/Engine.h"

namespace game::inventory {

template <class T>
T& EngineOwned() {
    static std::unique_ptr<T> owned;
    platform::Engine& engine = platform::Engine::Current();
    if (!owned || engine.Instance<T>() != owned.get()) {
        owned = std::make_unique<T>();
        engine.SetInstance<T>(owned.get());
    }
    return *owned;
}

}  // namespace game::inventory
