#pragma once
// The mouse cursor: its image and hot spot, visibility and lock, kept by the
// running engine's InputSystem for the front end to draw. Headless it is only
// recorded. The image is not owned; a destroyed image reads as none.

#include "platform/engine/math/Vector2.h"
#include "platform/input/InputSystem.h"

namespace platform {

class Object;

struct Cursor {
    // image null: the system cursor.
    static void SetCursor(const Object* image, Vector2 hotspot, CursorMode mode = CursorMode::Auto);
    static const Object* Image();
    static Vector2 Hotspot();
    static bool visible();
    static void SetVisible(bool visible);
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
};

}  // namespace platform
