#pragma once
// The least of the world-map marker of a location object: shown or hidden.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class MapMarker : public platform::Behaviour {
    HF_TYPE_BODY(MapMarker)
public:
    bool shown = true;
    void Hide() { shown = false; }
};
HF_TYPE(MapMarker, "Survival.Hud.MapMarker", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MapMarker, shown)

} // namespace game
