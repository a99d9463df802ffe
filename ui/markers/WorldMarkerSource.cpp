/*
 * Ties a marker's life to the enabled state of this object, which serves as the marker's position
 * source itself. The index held between OnEnable and OnDisable marks it as registered.
 */
#include "ui/markers/WorldMarkerSource.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/engine/Transform.h"
#include "ui/markers/HUDIndicatorView.h"
#include "ui/markers/ScreenMarkerLayer.h"

namespace game::markers {

platform::Vector3 WorldMarkerSource::Position() const { return GetGameObject().GetTransform().Position(); }

void WorldMarkerSource::OnEnable() {
    ScreenMarkerLayer* target = layer.Get();
    HUDIndicatorView* view = marker.Get();
    // With a layer or view missing the index stays -1, and the next enabling tries again. The
    // index test prevents a second registration.
    if (target && view && index_ < 0) index_ = target->AddMarker(*this, *view, showMode);
}

void WorldMarkerSource::OnDisable() {
    if (index_ < 0) return;
    // The layer may be gone first; the index is cleared either way.
    if (ScreenMarkerLayer* target = layer.Get()) target->RemoveMarker(index_);
    index_ = -1;
}

}  // namespace game::markers
