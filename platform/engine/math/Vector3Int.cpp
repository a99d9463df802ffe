/*
 * Implements checked component access and text output for Vector3Int, with both index operators
 * sharing one throwing helper.
 */
#include <ostream>

#include "platform/engine/math/Vector3Int.h"
#include "platform/runtime/Errors.h"

namespace platform {

namespace {

// Being noreturn lets the index operators end in this call without a return statement after it.
[[noreturn]] void ThrowBadIndex(int index) {
    throw ArgumentError("Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
}

} // namespace

int Vector3Int::operator[](int index) const {
    if (index == 0) return x;
    if (index == 1) return y;
    if (index == 2) return z;
    ThrowBadIndex(index);
}

// The reference points into this vector, so writes change it directly.
int& Vector3Int::operator[](int index) {
    if (index == 0) return x;
    if (index == 1) return y;
    if (index == 2) return z;
    ThrowBadIndex(index);
}

std::string Vector3Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

std::ostream& operator<<(std::ostream& out, Vector3Int v) { return out << v.ToString(); }

} // namespace platform
