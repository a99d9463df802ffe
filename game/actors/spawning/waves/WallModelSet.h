#pragma once
// A wall of the base as the wave zombies see it: the object whose trigger
// child (tagged "Destructible") they bump into. A strike goes to the placed
// building item behind the wall through the base's own damage rules, which
// the game's wiring sets; without them a strike changes nothing.
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class WallModelSet : public platform::Behaviour {
    HF_TYPE_BODY(WallModelSet)
public:
    static constexpr const char* kTouchTag = "Destructible";
    // Damages the building item of the wall's object by `damage`; true when a
    // ruinable item with health left took it.
    using StrikeRule = std::function<bool(platform::GameObject& wallObject, float damage)>;
    static void SetStrikeRule(StrikeRule rule);

    bool Strike(float damage);
};
HF_TYPE(WallModelSet, "Survival.Building.WallModelSet", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
