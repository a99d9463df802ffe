#pragma once
// An axis-aligned 2D rectangle: position (x, y) of its minimum corner plus width
// and height. Contains is half-open (the max edges are outside), so rectangles
// that tile a grid never both contain a shared edge. Equality is exact.

#include <iosfwd>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect Zero() { return {}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    // With a negative width or height the min and max swap sides, as in the engine.
    constexpr float XMin() const { return Mathf::Min(x, x + width); }
    constexpr float YMin() const { return Mathf::Min(y, y + height); }
    constexpr float XMax() const { return Mathf::Max(x, x + width); }
    constexpr float YMax() const { return Mathf::Max(y, y + height); }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    // Moving a min edge keeps the max edge where it is (and the other way round).
    void SetXMin(float value) { float xMax = x + width; x = value; width = xMax - x; }
    void SetYMin(float value) { float yMax = y + height; y = value; height = yMax - y; }
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }
    void SetMin(Vector2 value) { SetXMin(value.x); SetYMin(value.y); }
    void SetMax(Vector2 value) { SetXMax(value.x); SetYMax(value.y); }
    void SetPosition(Vector2 value) { x = value.x; y = value.y; }
    void SetSize(Vector2 value) { width = value.x; height = value.y; }
    // Moves the rectangle so that its centre is value; the size is kept.
    void SetCenter(Vector2 value) { x = value.x - width / 2.0f; y = value.y - height / 2.0f; }
    void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX; y = newY; width = newWidth; height = newHeight;
    }

    // Inside when xMin <= p.x < xMax and yMin <= p.y < yMax (x and y of the
    // rectangle as stored, so a negative size contains nothing unless allowInverse).
    bool Contains(Vector2 point) const;
    bool Contains(Vector3 point, bool allowInverse) const;
    // True when the interiors overlap; rectangles that only touch do not.
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // The point at normalised coordinates (0..1, clamped) inside the rectangle.
    static Vector2 NormalizedToPoint(const Rect& rectangle, Vector2 normalizedCoordinates);
    // Where point lies in the rectangle, each axis clamped to [0, 1].
    static Vector2 PointToNormalized(const Rect& rectangle, Vector2 point);

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

    // "(x:0.00, y:0.00, width:0.00, height:0.00)".
    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, const Rect& r);

} // namespace platform
