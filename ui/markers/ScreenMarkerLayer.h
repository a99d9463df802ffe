#pragma once
// Keeps UI markers over points of the world. Every frame it projects each
// tracked point through the camera, pins its marker there, clamps it to the
// edge of the marker area when the point lies outside, turns the marker's
// arrow towards the point and shows or hides the marker by its show mode.
//
// Callers own the marker views: the layer re-parents a view under its area
// when it is added and never creates, destroys or hides one on removal. A
// marker whose view or point source was destroyed without RemoveMarker is
// dropped at the next update, with a warning naming its index.

#include <cstdint>
#include <map>
#include <vector>

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/engine/Camera.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/markers/IPositionData.h"

namespace game::markers {

class HUDIndicatorView;

class ScreenMarkerLayer : public framework::UIPanel {
    HF_TYPE_BODY(ScreenMarkerLayer)
public:
    void SetCamera(platform::Camera* value) { camera = value; }
    void SetCanvas(platform::Canvas* value) { canvas = value; }

    // The index to remove the marker by. Released indices come back last
    // released first; new ones can skip numbers.
    int AddMarker(IPositionData& source, HUDIndicatorView& view, IndicatorShowMode mode);
    // The view stored under the index, or null (changing nothing) for an index
    // never given out or already given back.
    HUDIndicatorView* RemoveMarker(int index);

    std::size_t MarkerCount() const { return markers_.size(); }
    // Moves every marker; nothing while positions are not tracked or the
    // camera or the canvas is missing.
    void UpdateMarkers();
    void Update() override { UpdateMarkers(); }

    platform::WeakRef<platform::Camera> camera;
    platform::WeakRef<platform::Canvas> canvas;
    bool trackPositions = true;
    platform::Vector2 defaultPosition{0, 210};
    platform::WeakRef<platform::RectTransform> markerArea;

protected:
    // Takes the scene's main camera when none is set.
    void Initialize() override;

private:
    struct Marker {
        IPositionData* source = nullptr;
        // Set when the source is a scene object, so that its end is noticed.
        platform::WeakRef<platform::Object> sourceObject;
        bool sourceIsObject = false;
        platform::WeakRef<HUDIndicatorView> view;
        IndicatorShowMode mode = IndicatorShowMode::Both;
    };

    int NextIndex();
    void Place(Marker& marker) const;

    std::map<int, Marker> markers_;
    std::vector<int> freeIndices_;
    int indexCounter_ = 0;
};
HF_TYPE(ScreenMarkerLayer, "Survival.UI.ScreenMarkerLayer", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(ScreenMarkerLayer, framework::UIPanel, camera, canvas, trackPositions, defaultPosition, markerArea)

}  // namespace game::markers
