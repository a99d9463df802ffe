#pragma once
// The older quest slots of the NPCs, as the creatures and the loot boxes see
// them: a kill counts for them, and a box marks an item an open slot wants.
// The quest slot manager (progression) serves it while it lives.

#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"

namespace game {

class IQuestSlots {
public:
    virtual ~IQuestSlots() = default;
    virtual bool IsWanted(std::uint32_t itemId) const = 0;
    virtual void OnEnemyKilled(const std::string& enemyId) = 0;

    // Of the running engine; null when no slots are in the scene.
    static IQuestSlots* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<IQuestSlots>() : nullptr;
    }
    static void SetCurrent(IQuestSlots* slots) { platform::Engine::Current().SetInstance<IQuestSlots>(slots); }
};

} // namespace game
