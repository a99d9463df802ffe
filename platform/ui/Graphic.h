#pragma once
// Something a canvas draws: a colour and whether it is a raycast target.
//
// A graphic is hit by a pointer when it is active and enabled, a raycast
// target, inside its rectangle and every mask above it, and no canvas group
// above blocks raycasts. Its alpha plays no part: a fully transparent graphic
// still blocks the pointer.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace platform {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
    HF_TYPE_BODY(Graphic)
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // Plain accessors, for code that drives a value over time.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    // A run-time tint over the colour (a selectable's state), never saved.
    Color Tint() const { return tint_; }
    void SetTint(Color value) { tint_ = value; }
    // What the canvas draws: the colour times the tint.
    Color DrawnColor() const { return color * tint_; }

    // The nearest enabled canvas at or above this object; null outside a canvas.
    Canvas* GetCanvas() const;
    RectTransform* GetRectTransform() const;

    // The geometric test alone: the point is inside the rectangle and every mask
    // above. Raycast eligibility (target, groups, activity) is the event
    // system's.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // False for a graphic whose mesh is always empty: the canvas draws nothing
    // of it, while it still takes the pointer.
    virtual bool BuildsMesh() const { return true; }

    // Whether this graphic can be hit at all, before geometry.
    bool IsRaycastCandidate() const;

private:
    Color tint_{1, 1, 1, 1};
};

HF_TYPE(Graphic, "Platform.UI.Graphic", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(Graphic, color, raycastTarget)

}  // namespace platform
