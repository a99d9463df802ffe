/*
 * Implements the parts of Vector4 that need error handling, guarded division or text. All four
 * components take part, w included, in length and movement alike.
 */
#include "platform/engine/math/Vector4.h"

#include <ostream>

#include "platform/engine/math/detail/FormatFloat.h"
#include "platform/runtime/Errors.h"

namespace platform {

float Vector4::operator[](int index) const {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw ArgumentError("Invalid Vector4 index!");
    }
}

float& Vector4::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw ArgumentError("Invalid Vector4 index!");
    }
}

Vector4 Vector4::Normalized() const {
    float magnitude = Magnitude();
    // The length test precedes the division, so a zero vector yields zero, not NaN.
    return magnitude > 1e-5f ? *this / magnitude : Zero();
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    Vector4 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // Equal points return before the division by the distance. A negative delta skips the snap and
    // moves away from target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

std::string Vector4::ToString() const { return detail::FormatComponents({x, y, z, w}); }

std::ostream& operator<<(std::ostream& out, Vector4 v) { return out << v.ToString(); }

} // namespace platform
