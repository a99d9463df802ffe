#pragma once
// The world box an object is drawn in: its mesh's vertices placed by its
// transform, else its collider's bounds. Renderers carry no geometry of their
// own headless, so the mesh filter stands in for the renderer's bounds.

#include <optional>

#include "platform/engine/math/Bounds.h"

namespace platform {
class GameObject;
}

namespace game {

std::optional<platform::Bounds> WorldBoundsOf(const platform::GameObject& object);

} // namespace game
