#pragma once
// A cursor picture with its click point and mode. Enabling an icon sets the
// platform cursor only when it differs from the one enabled last, so screens
// may enable their icon every frame without redundant cursor changes.

#include "platform/engine/math/Vector2.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Object;
}

namespace game::general {

struct CursorIcon {
    CursorIcon() = default;
    CursorIcon(const platform::Object* picture, platform::Vector2 clickPoint,
               platform::CursorMode mode = platform::CursorMode::Auto);

    // Null: the platform's default cursor. Held weakly; a destroyed picture reads as none.
    platform::WeakRef<const platform::Object> texture;
    platform::Vector2 hotspot{};
    platform::CursorMode cursorMode = platform::CursorMode::Auto;

    // Same picture (both none counts), hotspots closer than a squared 1e-10 px, same mode.
    bool Equals(const CursorIcon& other) const;
    friend bool operator==(const CursorIcon& a, const CursorIcon& b) { return a.Equals(b); }

    void Enable() const;

    // The icon enabled last (all zero at start); setting it leaves the platform cursor alone.
    static const CursorIcon& Current();
    static void SetCurrent(const CursorIcon& icon);
};

}  // namespace game::general
