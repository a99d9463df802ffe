#pragma once
// The root of a UI tree, or a nested canvas that draws and sorts on its own.
//
// A root canvas in screen space takes the whole screen: its rectangle is the
// screen size divided by scaleFactor() and its Transform is placed so that, for
// an overlay, world units are screen pixels (no camera); for a camera canvas
// with a camera, the rectangle fills the camera's view planeDistance in front of
// it. A camera canvas without a camera behaves as an overlay. A world-space
// canvas keeps the rectangle and pose it was given.
//
// Order: overlay canvases are above the others; among root canvases of one kind
// the higher sortingOrder is above. A nested canvas sorts with its parent unless
// overrideSorting, when its own sortingOrder places it among the roots.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/InstanceRegistry.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour, public InstanceRegistry<Canvas>::Member {
    HF_TYPE_BODY(Canvas)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    WeakRef<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    // The topmost enabled canvas of this tree (itself for a root).
    const Canvas& RootCanvas() const;
    // The canvas whose sortingOrder places this one: itself when it is a root or
    // overrides sorting, else the one above that does.
    const Canvas& SortingCanvas() const;
    // Sorts above others of its kind: overlay first, then by sortingOrder.
    bool IsOverlay() const;

    // From an enabled CanvasScaler on the object, else the value set here.
    float ScaleFactor() const;
    void SetScaleFactor(float value) { scaleFactor_ = value; }

    // The camera through which screen points reach this canvas: null for an
    // overlay (and a camera canvas with no camera); a world canvas uses its
    // camera or the main one.
    Camera* EventCamera() const;

    // Sets a root screen-space canvas's rectangle and Transform (see above);
    // false when this canvas does not drive its rectangle.
    bool DriveRect(RectTransform& rect) const;
    // The size a driven rectangle has.
    Vector2 DrivenSize() const;

private:
    float scaleFactor_ = 1;
};

HF_TYPE(Canvas, "Platform.UI.Canvas", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(Canvas, renderMode, worldCamera, planeDistance, sortingOrder, overrideSorting)

}  // namespace platform
