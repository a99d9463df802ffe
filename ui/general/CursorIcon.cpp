#include "ui/general/CursorIcon.h"

#include "platform/input/Cursor.h"

namespace game::general {
namespace {

CursorIcon& CurrentIcon() {
    static CursorIcon current;
    return current;
}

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

const CursorIcon& CursorIcon::Current() { return CurrentIcon(); }

void CursorIcon::SetCurrent(const CursorIcon& icon) { CurrentIcon() = icon; }

}  // namespace game::general
