#pragma once
// A scene object's pose as one line of text and back, for a developer to copy
// between scenes: "T_<px>_<py>_<pz>_<rw>_<rx>_<ry>_<rz>_<sx>_<sy>_<sz>", the
// world position, the world rotation (w first) and the world scale.
//
// FromText logs every part ("Result: <part>") and creates a new object with
// the pose only when the text has all eleven parts, starts with "T" and every
// number reads; otherwise it answers null and leaves the scene as it was.

#include <string>
#include <string_view>

namespace platform {
class Transform;
}

namespace game {

struct TransformText {
    static std::string ToText(const platform::Transform& transform);
    static platform::Transform* FromText(std::string_view text);
};

} // namespace game
