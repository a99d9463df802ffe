#pragma once
// The rectangle of a UI object: anchors and pivot relative to the parent's
// rectangle, plus an anchored position and a size delta.
//
// It sits beside the object's Transform (every object has exactly one plain
// Transform) and drives that Transform's local x and y: the pivot's place in the
// parent's rectangle. The Transform is brought up to date whenever a rect value is
// read through this class and for every canvas in the layout phase, so code that
// reads the Transform straight after setting rect fields should call Sync().
//
// Rules (parent size P, anchor span A = anchorMax - anchorMin):
//   size           = P * A + sizeDelta
//   rect()         = (-pivot * size, size), in local units around the pivot
//   local position = parentMin + P * (anchorMin + A * pivot) + anchoredPosition
//   offsetMin      = anchoredPosition - sizeDelta * pivot
//   offsetMax      = anchoredPosition + sizeDelta * (1 - pivot)
// A root screen-space canvas sets its own rectangle to the screen (see Canvas);
// any other rect without a parent rect measures against a zero-sized parent at
// its Transform's origin.

#include <array>

#include "platform/codec/Record.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

class Canvas;

class RectTransform : public Component {
    HF_TYPE_BODY(RectTransform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Plain accessors, for code that drives a value over time.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition = value; }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { sizeDelta = value; }

    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    // Move the one edge pair and keep the other, as the engine does.
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The rectangle in local units, around the pivot.
    Rect rect() const;
    Vector2 Size() const;
    // The parent's rect transform, or null at the top of a UI tree.
    RectTransform* ParentRect() const;

    // Local corners: bottom left, top left, top right, bottom right (z = 0).
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // Sets the size on one axis while keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent and places the rect inset from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Writes the pivot's position (and, for a root canvas, the canvas pose) into
    // the Transform, for this rect and every rect above it.
    void Sync() const;
    // The same for this rect and all rects below it.
    void SyncTree() const;

private:
    void SyncSelf() const;
    // Writes the pivot's position within the parent's rect into the Transform.
    void PlaceIn(const Vector2& parentMin, const Vector2& parentSize) const;
    Canvas* DrivingCanvas() const;
};

HF_TYPE(RectTransform, "Platform.UI.RectTransform", HF_BASES(Component), .module = "Platform")
HF_RECORD(RectTransform, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta)

}  // namespace platform
