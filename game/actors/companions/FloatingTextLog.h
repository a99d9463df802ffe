#pragma once
// Stands for the floating texts over characters until the game draws them:
// each text shown is logged as "[FloatingText] <text> at <object>".

#include <string>

namespace platform {
class Transform;
}

namespace game {

class FloatingTextLog {
public:
    static void Show(const platform::Transform& at, const std::string& text, bool sneaking, bool player);
};

} // namespace game
