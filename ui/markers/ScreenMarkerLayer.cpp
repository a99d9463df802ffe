/*
 * Holds the markers in a map by index and walks it on each update. AddMarker takes an index,
 * prepares the view and stores the record; the view is not projected until the next UpdateMarkers,
 * which drops dead entries and hands the rest to Place. RemoveMarker and that drop both put the
 * index on the free list that NextIndex draws from. Tracking, camera and canvas gate the whole
 * walk, the dropping of dead entries included.
 */
#include "ui/markers/ScreenMarkerLayer.h"

#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/general/TessaryLogger.h"
#include "ui/markers/HUDIndicatorView.h"
#include "ui/markers/MarkerExtensions.h"

namespace game::markers {

void ScreenMarkerLayer::Initialize() {
    UIPanel::Initialize();
    if (!camera) camera = platform::Camera::main();
}

int ScreenMarkerLayer::NextIndex() {
    int index = indexCounter_;
    if (!freeIndices_.empty()) {
        index = freeIndices_.back();
        freeIndices_.pop_back();
    }
    // The counter moves even when an index is reused, which keeps fresh numbers unique: with 0, 1
    // and 2 given out, releasing 1 and adding two markers yields 1 and then 4.
    ++indexCounter_;
    return index;
}

int ScreenMarkerLayer::AddMarker(IPositionData& source, HUDIndicatorView& view, IndicatorShowMode mode) {
    const int index = NextIndex();
    platform::Transform& viewTransform = view.GetGameObject().GetTransform();
    if (platform::RectTransform* area = markerArea.Get()) viewTransform.SetParent(&area->GetGameObject().GetTransform(), false);
    viewTransform.SetLocalScale({1, 1, 1});
    // Anchored to the centre of its parent, because Place works out positions as offsets from the
    // centre.
    view.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Marker marker;
    marker.source = &source;
    // An empty weak reference alone cannot tell a destroyed scene object from a source that was
    // never one, hence the separate flag. A source of the second kind is held by bare pointer and
    // must outlive its marker.
    if (auto* object = dynamic_cast<platform::Object*>(&source)) {
        marker.sourceObject = object;
        marker.sourceIsObject = true;
    }
    marker.view = &view;
    marker.mode = mode;
    markers_[index] = std::move(marker);
    // UpdateMarkers leaves the view alone while tracking is off, so its position has to be set
    // here.
    if (!trackPositions) view.SetPosition(defaultPosition);
    return index;
}

HUDIndicatorView* ScreenMarkerLayer::RemoveMarker(int index) {
    auto found = markers_.find(index);
    if (found == markers_.end()) return nullptr;
    // Read before the erase, which ends the record. It is also null when the view was destroyed
    // before this call, though the marker is still removed.
    HUDIndicatorView* view = found->second.view.Get();
    markers_.erase(found);
    freeIndices_.push_back(index);
    return view;
}

void ScreenMarkerLayer::UpdateMarkers() {
    if (!trackPositions || !camera || !canvas) return;
    for (auto it = markers_.begin(); it != markers_.end();) {
        Marker& marker = it->second;
        if (!marker.view || (marker.sourceIsObject && !marker.sourceObject)) {
            // The owner destroyed the view (or its point) without removing it:
            // drop it here rather than touch a dead object.
            general::TessaryLogger::LogWarning("[ScreenMarkerLayer] Marker " + std::to_string(it->first) +
                                                   " was destroyed without RemoveMarker; dropped",
                                               this);
            freeIndices_.push_back(it->first);
            // Erasing ends the current iterator; the returned one already stands on the next
            // marker, so the loop must not advance again.
            it = markers_.erase(it);
            continue;
        }
        Place(marker);
        ++it;
    }
}

// Needs a live view and source as well as camera and canvas, all of which UpdateMarkers checks
// just before.
void ScreenMarkerLayer::Place(Marker& marker) const {
    HUDIndicatorView& view = *marker.view.Get();
    const platform::Camera& cam = *camera.Get();
    const platform::Vector2 size = view.Size();
    const platform::Vector3 screen = cam.WorldToScreenPoint(marker.source->Position());
    const float s = canvas->ScaleFactor();
    // Moves the origin from the screen's corner to its centre and turns pixels into canvas units.
    // At 1920 pixels wide and scale 2, a screen x of 1440 becomes 720 - 480 = 240.
    const platform::Vector2 p{screen.x / s - static_cast<float>(cam.pixelWidth()) / (2 * s),
                              screen.y / s - static_cast<float>(cam.pixelHeight()) / (2 * s)};
    platform::Vector2 area;
    if (platform::RectTransform* rect = markerArea.Get()) area = {rect->rect().width, rect->rect().height};
    bool clamped = false;
    // The limits are drawn in by half the marker's size so that it does not hang over the edge: an
    // area 800 wide and a marker 100 wide allow x from -350 to 350.
    const platform::Vector2 at = Extensions::Clamp(p, {-area.x / 2 + size.x / 2, -area.y / 2 + size.y / 2},
                                                   {area.x / 2 - size.x / 2, area.y / 2 - size.y / 2}, clamped);
    view.SetPosition(at);
    // The turn is measured from the positive x axis to the marker's clamped offset from the
    // centre, so an arrow drawn pointing right fits.
    view.SetRotation(platform::Quaternion::FromToRotation({1, 0, 0}, {at.x, at.y, 0}));
    const bool shown = clamped ? Contains(marker.mode, IndicatorShowMode::OnlyOutScreen)
                               : Contains(marker.mode, IndicatorShowMode::OnlyInScreen);
    view.GetGameObject().SetActive(shown);
}

}  // namespace game::markers
