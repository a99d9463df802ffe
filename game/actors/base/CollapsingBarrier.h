#pragma once
// A location obstacle that collapses once, clearing the way: Collapse plays
// the object's clip player (its default clip), marks it collapsed, lets each
// linked cover play its own clip and go, and switches the navigation obstacle
// off so that characters path through. The scene calls it (an event binding);
// a second Collapse does nothing, and a linked entry whose cover has gone, or
// was never set, is skipped.

#include <vector>

#include "game/locations/scripts/HiddenRoom.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class CollapsingBarrier : public platform::Behaviour {
    HF_TYPE_BODY(CollapsingBarrier)
public:
    bool collapsed = false;
    platform::WeakRef<platform::NavMeshObstacle> obstacle;
    std::vector<platform::WeakRef<HiddenRoom>> linkedObjects;

    void Collapse();
};
HF_TYPE(CollapsingBarrier, "Survival.Enemies.CollapsingBarrier", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CollapsingBarrier, collapsed, obstacle, linkedObjects)

} // namespace game
