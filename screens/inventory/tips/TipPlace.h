#pragma once
// Where a tip panel goes: its pivot, its anchor (both its minimum and maximum
// anchor) and the transform whose world position it takes.

#include "platform/engine/math/Vector2.h"

namespace platform {
class Transform;
}

namespace game::inventory {

struct TipPlace {
    platform::Vector2 Pivot{0.5f, 0.5f};
    platform::Vector2 Anchor{0.5f, 0.5f};
    const platform::Transform* Transform = nullptr;
};

} // namespace game::inventory
