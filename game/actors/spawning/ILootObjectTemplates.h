#pragma once
// The loot-object templates a spawner places by name (MobSpawnData's
// FromLootRegistry): the scene's loot generator registry serves it in its
// engine; without one, Current() is null.

#include <string_view>

#include "platform/engine/Engine.h"

namespace platform {
class Object;
}

namespace game {

class ILootObjectTemplates {
public:
    static ILootObjectTemplates* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<ILootObjectTemplates>() : nullptr;
    }

    // A scene or packaged template; null when none has the name.
    virtual platform::Object* FindTemplate(std::string_view name) = 0;

protected:
    ~ILootObjectTemplates() = default;
};

} // namespace game
