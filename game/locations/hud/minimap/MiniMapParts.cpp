/*
 * Gives the mini-map guarded access to its child parts, answering null, zero or "unknown" where a
 * rectangle or layer is absent.
 */
#include "game/locations/hud/minimap/MiniMapParts.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

const char* MiniMapLayerName(MiniMapLayer layer) {
    // The order must follow the enum's values, since the value is the index.
    static constexpr const char* kNames[kMiniMapLayerCount] = {
        "floor", "other", "backgroundOfMachineTools", "machineTools", "loot", "fence",
        "wall",  "door",  "zombie",                   "roof",         "exit"};
    const auto index = static_cast<int>(layer);
    return index >= 0 && index < kMiniMapLayerCount ? kNames[index] : "unknown";
}

platform::RectTransform* InnerMap::Rect() {
    // Looked up on first use and again if the cached rectangle has gone.
    if (!rect_.Get()) rect_ = GetComponent<platform::RectTransform>();
    return rect_.Get();
}

float InnerMap::MinCorner() {
    platform::RectTransform* rect = Rect();
    if (!rect) return 0;
    const auto corners = rect->GetLocalCorners();
    return std::min(corners[0].x, corners[1].y);
}

void MapArrow::SetRotation(platform::Quaternion rotation) { GetTransform().SetRotation(rotation); }

platform::RectTransform* MarkerGroup::Layer(MiniMapLayer layer) const {
    // The unsigned cast turns a negative value into a huge one, so the single bound check rejects
    // it too.
    const auto index = static_cast<std::size_t>(layer);
    return index < layers.size() ? layers[index].Get() : nullptr;
}

} // namespace game
