#pragma once
// The pickaxe hint over a wreckable piece of a neighbour's house: the
// missing-tool warning of a raiders' wall, aimed at its target, so the
// scene's MessageFlag counts it under "NumberMessagesPickaxe" when it shows.
// The house builder adds one to each wreckable piece while fewer than three
// hints have been counted.

#include "game/locations/raiders/TriggerMessage.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PickaxeHint : public TriggerMessage {
    HF_TYPE_BODY(PickaxeHint)
public:
    static constexpr float kRadius = 2.5f;

    PickaxeHint() { radius = kRadius; }
    void SetTarget(AnothersWallObject* target) { wall = platform::WeakRef<AnothersWallObject>(target); }
    AnothersWallObject* Target() const { return wall.Get(); }
};
HF_TYPE(PickaxeHint, "Survival.Neighbor.PickaxeHint", HF_BASES(TriggerMessage), .module = "Game")
HF_RECORD_DERIVED(PickaxeHint, TriggerMessage)

}  // namespace game
