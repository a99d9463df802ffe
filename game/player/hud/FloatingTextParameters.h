#pragma once
// What the HUD hands a floating text item for a toast: its text and an
// optional icon.

#include <string>

namespace platform {
class Sprite;
}

namespace game {

struct FloatingTextParameters {
    std::string Text;
    platform::Sprite* Sprite = nullptr;
};

} // namespace game
