#pragma once
// A mouse press for the press-and-hold tests: down at `on`, held `total`
// frames and lifted there, or slid to `off` after `beforeSlide` frames (-1: no
// slide) and lifted there.

#include "platform/engine/math/Vector2.h"
#include "platform/input/InputScript.h"

namespace hudtest {

inline platform::InputScript PressScript(platform::Vector2 on, platform::Vector2 off, int beforeSlide, int total) {
    platform::InputScript script;
    script.MoveMouse(on).Wait(1).MouseDown(0, on);
    if (beforeSlide >= 0)
        script.Wait(beforeSlide).MoveMouse(off).Wait(total - beforeSlide).MouseUp(0, off);
    else
        script.Wait(total).MouseUp(0, on);
    return script;
}

}  // namespace hudtest
