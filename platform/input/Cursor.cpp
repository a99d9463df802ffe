/*
 * Reads and writes the cursor fields of the current InputSystem and keeps no state of its own, so
 * settings belong to whichever system is current at the call.
 */
#include "platform/input/Cursor.h"

namespace platform {

void Cursor::SetCursor(const Object* image, Vector2 hotspot, CursorMode mode) {
    InputSystem& input = InputSystem::Current();
    // Held weakly, so setting an image does not keep it alive.
    input.cursorImage = WeakRef<const Object>(image);
    input.cursorHotspot = hotspot;
    input.cursorMode = mode;
}

const Object* Cursor::Image() { return InputSystem::Current().cursorImage.Get(); }
Vector2 Cursor::Hotspot() { return InputSystem::Current().cursorHotspot; }
bool Cursor::visible() { return InputSystem::Current().cursorVisible; }
void Cursor::SetVisible(bool visible) { InputSystem::Current().cursorVisible = visible; }
CursorLockMode Cursor::lockState() { return InputSystem::Current().cursorLock; }
void Cursor::SetLockState(CursorLockMode mode) { InputSystem::Current().cursorLock = mode; }

}  // namespace platform
