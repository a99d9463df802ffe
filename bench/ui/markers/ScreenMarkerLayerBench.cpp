// One frame of a full-screen marker layer tracking 200 markers (half of them
// off screen, so clamped) while 20 canvas-group fades run beside it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/markers/HUDIndicatorView.h"
#include "ui/markers/ScreenMarkerLayer.h"
#include "ui/visuals/CanvasGroupFader.h"

namespace {

using platform::GameObject;

// A tracked point that is set once and then stays put; the layer reads it through the position
// interface.
struct Orbit : game::markers::IPositionData {
    platform::Vector3 at;
    platform::Vector3 Position() const override { return at; }
};

// Creates a named object of the given size under a parent. The areas, markers, arrows and panels
// below are all built with it.
GameObject& Rect(const std::string& name, GameObject& parent, platform::Vector2 size) {
    GameObject& go = GameObject::Create(name);
    go.GetTransform().SetParent(&parent.GetTransform(), false);
    go.AddComponent<platform::RectTransform>().sizeDelta = size;
    return go;
}

// Builds the layer, its markers and the faders, starts the fades, and then times whole engine
// frames. The figure thus covers everything the engine updates in a frame, not the marker layer
// alone.
void BM_MarkerLayerFrameWithFades(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::Engine engine(platform::EngineOptions{});
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<platform::RectTransform>();
    auto& canvas = canvasObject.AddComponent<platform::Canvas>();
    GameObject& area = Rect("Area", canvasObject, {1920, 1080});
    auto& layer = area.AddComponent<game::markers::ScreenMarkerLayer>();
    layer.markerArea = area.GetComponent<platform::RectTransform>();
    layer.camera = &camera;
    layer.canvas = &canvas;

    // Sized in full before the first marker is added and never resized, so the elements handed to
    // the layer keep their addresses.
    std::vector<Orbit> points(200);
    for (int i = 0; i < 200; ++i) {
        // Even markers stay near the camera's axis, with x from 0 to 6; odd ones go far to the
        // side, with x from 41 to 239. Marker 2 is at (2, 2, 5) and marker 3 at (43, 3, 5). All
        // are 15 in front of the camera along z, so it is the sideways distance that puts the odd
        // ones off screen.
        points[static_cast<std::size_t>(i)].at = {static_cast<float>(i % 2 == 0 ? i % 7 : 40 + i), static_cast<float>(i % 5), 5};
        GameObject& view = Rect("Marker" + std::to_string(i), canvasObject, {60, 60});
        view.AddComponent<platform::Image>();
        auto& marker = view.AddComponent<game::markers::HUDIndicatorView>();
        // The arrow is a child of its own marker, so each marker has a separate one to turn.
        marker.arrow = &Rect("Arrow", view, {30, 8}).GetTransform();
        layer.AddMarker(points[static_cast<std::size_t>(i)], marker, game::markers::IndicatorShowMode::Both);
    }
    // Kept so that the fades can be started together after the first frame and checked after the
    // loop.
    std::vector<game::visuals::CanvasGroupFader*> faders;
    for (int i = 0; i < 20; ++i) {
        GameObject& panel = Rect("Panel" + std::to_string(i), canvasObject, {200, 200});
        panel.AddComponent<platform::CanvasGroup>();
        auto& fader = panel.AddComponent<game::visuals::CanvasGroupFader>();
        fader.fadeDuration = 1e6f;  // still running at the end of the run
        faders.push_back(&fader);
    }
    // One frame passes before the fades start and another after, so first-frame work on the new
    // objects and the fades stays out of the timing.
    engine.StepFrames(1);
    for (auto* fader : faders) fader->Fade(true);
    engine.StepFrames(1);

    for (auto _ : state) engine.StepFrames(1);
    benchmark::DoNotOptimize(layer.MarkerCount());
    // The checks guard the meaning of the result: a missing marker or a finished fade would make
    // frames cheaper, so either one marks the run as failed.
    if (layer.MarkerCount() != 200) state.SkipWithError("markers were lost");
    for (auto* fader : faders)
        if (!fader->FadeTween()) state.SkipWithError("a fade ended");
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_MarkerLayerFrameWithFades);

}  // namespace
