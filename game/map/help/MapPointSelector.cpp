/*
 * Passes a click from a point to its selector, which looks the point up under its root, shows its
 * caption, remembers its kind and publishes a scene load request when a scene is named.
 */
#include "game/map/help/MapPointSelector.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "platform/engine/GameObject.h"

namespace game {

void MapPoint::OnPointerClick(platform::PointerEventData&) {
    if (MapPointSelector* owner = selector.Get()) owner->Select(*this);
}

void MapPointSelector::OnEnable() {
    currentKind_ = 0;
    selectedKind_ = MapPointKind::HOME;
}

void MapPointSelector::Select(MapPoint& point) {
    platform::Transform* root = pointsRoot.Get();
    if (!root) return;
    for (platform::Transform* child : root->Children()) {
        // Only a point that sits on a direct child of the root is accepted; a click from elsewhere
        // leaves the caption and the selection as they were.
        if (child->GetGameObject().GetComponent<MapPoint>() != &point) continue;
        if (platform::Text* label = captionLabel.Get()) label->SetText(point.caption);
        selectedKind_ = point.kind;
        // The loading controller takes the request; an unknown scene falls back home there.
        if (!point.sceneName.empty())
            if (framework::ArchitectureCore* core = framework::ArchitectureCore::Instance())
                if (framework::EventManager* bus = core->GetEventManager()) bus->Publish(SceneLoadRequest(point.sceneName));
        return;
    }
}

} // namespace game
