#pragma once
// The mini-map's children: the map image, the player's arrow and the group of
// layer rectangles the marker icons are placed in; and the bake tag, a marker
// for the map picture's makers with no behaviour of its own.

#include <vector>

#include "game/locations/hud/minimap/MiniMapLayer.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"

namespace game {

class InnerMap : public platform::Behaviour {
    HF_TYPE_BODY(InnerMap)
public:
    // The smaller of the first corner's local x and the second corner's local y.
    float MinCorner();
    platform::RectTransform* Rect();

private:
    platform::WeakRef<platform::RectTransform> rect_;
};
HF_TYPE(InnerMap, "Survival.Hud.InnerMap", HF_BASES(platform::Behaviour), .module = "Game")

class MapArrow : public platform::Behaviour {
    HF_TYPE_BODY(MapArrow)
public:
    void SetRotation(platform::Quaternion rotation);
};
HF_TYPE(MapArrow, "Survival.Hud.MapArrow", HF_BASES(platform::Behaviour), .module = "Game")

class MarkerGroup : public platform::Behaviour {
    HF_TYPE_BODY(MarkerGroup)
public:
    // One rectangle per layer, indexed by MiniMapLayer.
    std::vector<platform::WeakRef<platform::RectTransform>> layers;
    // The rectangle of a layer, null when the scene left it out.
    platform::RectTransform* Layer(MiniMapLayer layer) const;
};
HF_TYPE(MarkerGroup, "Survival.Hud.MarkerGroup", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MarkerGroup, layers)

class MiniMapBake : public platform::Behaviour {
    HF_TYPE_BODY(MiniMapBake)
};
HF_TYPE(MiniMapBake, "Survival.Hud.MiniMapBake", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
