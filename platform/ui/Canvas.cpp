/*
 * Resolves which canvas governs this one and derives scale, camera and placement from it. Scale,
 * overlay state and event camera come from the root canvas, so a nested canvas's own settings for
 * these are ignored. Nothing is cached: each query climbs the parents again, so reparenting or
 * disabling a canvas shows at the next call.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/Lookup.h"

namespace platform {

namespace {
// Starts at the parent, so a canvas is never its own answer. Disabled canvases are stepped over
// without ending the climb.
const Canvas* EnabledCanvasAbove(const Canvas& canvas) {
    for (Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent())
        if (const Canvas* above = detail::ComponentOf<Canvas>(t->GetGameObject()); above && above->Enabled()) return above;
    return nullptr;
}
}  // namespace

bool Canvas::IsRootCanvas() const {
    return EnabledCanvasAbove(*this) == nullptr;
}

// Whether this canvas itself is enabled is not checked, so a disabled one with no enabled canvas
// above returns itself.
const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* above = EnabledCanvasAbove(*root)) root = above;
    return *root;
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* canvas = this;
    // The nearest override wins: a plain canvas inside one that overrides with order 5 sorts at 5,
    // whatever the root's order.
    while (!canvas->overrideSorting) {
        const Canvas* above = EnabledCanvasAbove(*canvas);
        if (!above) break;
        canvas = above;
    }
    return *canvas;
}

bool Canvas::IsOverlay() const {
    const Canvas& root = RootCanvas();
    return root.renderMode == RenderMode::ScreenSpaceOverlay ||
           (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera);
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    // A scaler counts only on the root's own object; a world-space root skips it and uses the
    // value from SetScaleFactor.
    if (const auto* scaler = detail::ComponentOf<CanvasScaler>(root); scaler && scaler->Enabled() && root.renderMode != RenderMode::WorldSpace)
        return scaler->ScaleFor(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
    return root.scaleFactor_;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    switch (root.renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root.worldCamera.Get();
        case RenderMode::WorldSpace:
            return root.worldCamera ? root.worldCamera.Get() : Camera::main();
    }
    return nullptr;
}

Vector2 Canvas::DrivenSize() const {
    const float scale = ScaleFactor();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // A 1920 x 1080 screen at scale 2 gives 960 x 540. A scale of zero or less leaves the screen
    // size undivided.
    return scale > 0 ? screen / scale : screen;
}

bool Canvas::DriveRect(RectTransform& rect) const {
    // On false, neither the rectangle nor the Transform has been touched.
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return false;
    const Vector2 size = DrivenSize();
    rect.anchorMin = Vector2::Zero();
    rect.anchorMax = Vector2::Zero();
    rect.pivot = Vector2(0.5f, 0.5f);
    rect.sizeDelta = size;
    rect.anchoredPosition = size * 0.5f;
    Transform& t = GetTransform();
    const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    if (!camera) {
        const float scale = ScaleFactor();
        // The pivot is central, so the canvas sits at the screen's middle; 960 x 540 units at
        // scale 2 then cover 1920 x 1080 pixels from (0, 0).
        t.SetPosition(Vector3(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0));
        t.SetRotation(Quaternion::Identity());
        t.SetLocalScale(Vector3(scale, scale, scale));
        return true;
    }
    const Transform& view = camera->GetTransform();
    // Height of the view at planeDistance: a 60 degree field of view at 100 gives 2 * 100 *
    // tan(30) = 115.5, while an orthographic size of 5 gives 10 at any distance.
    const float viewHeight = camera->orthographic
                                 ? 2.0f * camera->orthographicSize
                                 : 2.0f * planeDistance * Mathf::Tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float scale = size.y > 0 ? viewHeight / size.y : 1.0f;
    t.SetPosition(view.Position() + view.Forward() * planeDistance);
    t.SetRotation(view.Rotation());
    t.SetLocalScale(Vector3(scale, scale, scale));
    return true;
}

}  // namespace platform
