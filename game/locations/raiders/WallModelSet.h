#pragma once
// The models of a wall. A wreckable neighbour wall takes the first set among
// its children: its intact model, the model shown once it is wrecked, and the
// object that plays the wreck (an animator fired with "destroy").
// The home base's walls carry one too, as the wave zombies see them: the
// object whose trigger child (tagged "Destructible") they bump into. Their
// strike goes to the placed building item behind the wall through the base's
// own damage rules, which the game's wiring sets; without them a strike
// changes nothing.
#include <functional>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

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

    // Scene settings; the destroyed model and the destroying object may be none.
    platform::WeakRef<platform::GameObject> intactModel;
    platform::WeakRef<platform::GameObject> destroyedModel;
    platform::WeakRef<platform::GameObject> destroyingObject;

    // Shows the wrecked wall (or the intact one) without playing anything.
    void ShowState(bool destroyed);
};
HF_TYPE(WallModelSet, "Survival.Building.WallModelSet", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(WallModelSet, intactModel, destroyedModel, destroyingObject)

} // namespace game
