#pragma once
// A fixed pool of HUD floating texts made from one template under a parent:
// each copy starts at the parent's origin, unscaled and inactive. A text hides
// itself when it has played, which hands it back to the pool.

#include <cstddef>
#include <vector>

#include "game/player/hud/FloatingTextMy.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game::hud {

class ToastPool {
public:
    static constexpr std::size_t kSize = 10;

    void Create(FloatingTextMy* original, platform::Transform* parent);
    // The first copy that is not showing, or none while all are.
    FloatingTextMy* FirstInactive() const;
    std::size_t ActiveCount() const;

private:
    std::vector<platform::WeakRef<FloatingTextMy>> items_;
};

} // namespace game::hud
