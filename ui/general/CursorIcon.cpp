#include "ui/general/CursorIcon.h"

#include "platform/input/Cursor.h"
#include "ui/general/EngineState.h"

namespace game::general {
namespace {

// The icon enabled last, per engine.
struct CurrentCursor {
    CursorIcon icon;
};

CursorIcon& CurrentIcon() { return EngineState<CurrentCursor>().icon; }

}  // namespace

CursorIcon::CursorIcon(const platform::Object* picture, platform::Vector2 clickPoint, platform::CursorMode mode)
    : texture(picture), hotspot(clickPoint), cursorMode(mode) {}

bool CursorIcon::Equals(const CursorIcon& other) const {
    const float dx = hotspot.x - other.hotspot.x;
    const float dy = hotspot.y - other.hotspot.y;
    return texture.Get() == other.texture.Get() && dx * dx + dy * dy < 1e-10f && cursorMode == other.cursorMode;
}

void CursorIcon::Enable() const {
    if (!Equals(CurrentIcon())) platform::Cursor::SetCursor(texture.Get(), hotspot, cursorMode);
    CurrentIcon() = *this;
}

const CursorIcon& CursorIcon::Current() {
    static const CursorIcon none;
    const CurrentCursor* current = FindEngineState<CurrentCursor>();
    return current ? current->icon : none;
}

void CursorIcon::SetCurrent(const CursorIcon& icon) { CurrentIcon() = icon; }

}  // namespace game::general
