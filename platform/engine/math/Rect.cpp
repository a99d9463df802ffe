/*
 * Implements point and overlap tests, normalised coordinates and text output for rectangles. The
 * allowInverse overloads first pass the rectangle through OrderMinMax and then reuse the plain
 * tests, so the edge rules live in one place.
 */
#include "platform/engine/math/Rect.h"

#include <ostream>

#include "platform/engine/math/detail/FormatFloat.h"

namespace platform {

namespace {

// Flips negative sizes so that the stored corner is the minimum.
Rect OrderMinMax(Rect r) {
    // The corner must move before the sign changes: x = 10 with width -4 becomes x = 6 with width
    // 4, covering the same span.
    if (r.width < 0.0f) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0.0f) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

} // namespace

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Contains(Vector3 point, bool allowInverse) const {
    // Only x and y take part; z is dropped.
    Vector2 flat{point.x, point.y};
    if (!allowInverse) return Contains(flat);
    return OrderMinMax(*this).Contains(flat);
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict comparisons leave out rectangles that merely share an edge.
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

Vector2 Rect::NormalizedToPoint(const Rect& rectangle, Vector2 normalizedCoordinates) {
    // With x = 10 and width = 20, a normalised x of 0.25 maps to 15; PointToNormalized takes 15
    // back to 0.25.
    return {Mathf::Lerp(rectangle.x, rectangle.x + rectangle.width, normalizedCoordinates.x),
            Mathf::Lerp(rectangle.y, rectangle.y + rectangle.height, normalizedCoordinates.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rectangle, Vector2 point) {
    return {Mathf::InverseLerp(rectangle.x, rectangle.x + rectangle.width, point.x),
            Mathf::InverseLerp(rectangle.y, rectangle.y + rectangle.height, point.y)};
}

std::string Rect::ToString() const {
    std::string out = "(x:";
    detail::AppendFixed(out, x);
    out += ", y:";
    detail::AppendFixed(out, y);
    out += ", width:";
    detail::AppendFixed(out, width);
    out += ", height:";
    detail::AppendFixed(out, height);
    return out + ")";
}

std::ostream& operator<<(std::ostream& out, const Rect& r) { return out << r.ToString(); }

} // namespace platform
