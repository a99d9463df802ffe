#pragma once
// Two fixed tables of the state layer: the world-map icon of a scene at a
// difficulty, and the value of a quest kind.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/manager/GameManagerMapController.h"

namespace game {

struct LocationIconTable {
    static constexpr std::int32_t RadioQuestId = 1;
    // The icon name; empty for a scene or a difficulty it does not list.
    static std::string GetIcon(std::string_view sceneName, Difficulty difficulty);
};

enum class QuestKind : std::int32_t {
    Dynamic = 0,
    DynamicLocation = 1,
    Static = 2,
    TakeItem = 3,
    Kill_All = 4,
    Kill_Zikhtel = 5,
    Kill_Leaper = 6,
    Kill_Flush = 7,
    CompleteQuestAdventurer = 8,
    Craft = 9,
    GetCoordinates = 10,
    ShareLoot = 11,
};

struct QuestKindValueTable {
    // The listed value, or 0.
    static std::int32_t GetValue(QuestKind kind);
};

// True when the object is absent or destroyed.
template <class T>
bool IsDestroyed(const T* object) {
    return object == nullptr || !object->IsAlive();
}

} // namespace game
