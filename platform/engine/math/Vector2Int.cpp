/*
 * Provides checked component access and text output for integer vectors; both index operators
 * share one throwing helper, so their error text stays the same.
 */
#include <ostream>

#include "platform/engine/math/Vector2Int.h"
#include "platform/runtime/Errors.h"

namespace platform {

namespace {

// The noreturn attribute tells the compiler that the index operators may end with this call and no
// return statement.
[[noreturn]] void ThrowBadIndex(int index) {
    throw ArgumentError("Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
}

} // namespace

int Vector2Int::operator[](int index) const {
    if (index == 0) return x;
    if (index == 1) return y;
    ThrowBadIndex(index);
}

int& Vector2Int::operator[](int index) {
    if (index == 0) return x;
    if (index == 1) return y;
    ThrowBadIndex(index);
}

std::string Vector2Int::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::ostream& operator<<(std::ostream& out, Vector2Int v) { return out << v.ToString(); }

} // namespace platform
