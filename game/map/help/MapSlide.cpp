/*
 * Moves the content by a growing share of the remaining way.
 */
#include "game/map/help/MapSlide.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace game {

void MapSlide::Step(platform::GameObject* content, float delta) {
    if (!moving) return;
    elapsed += delta;
    const float t = std::clamp(elapsed, 0.0f, 1.0f);
    if (content) {
        auto* rect = content->GetComponent<platform::RectTransform>();
        const platform::Vector3 p =
            rect ? platform::Vector3(rect->AnchoredPosition()) : content->GetTransform().LocalPosition();
        const platform::Vector3 goal{-target.x, -target.y, -target.z};
        // With steps of 0.1 s the first closes 0.1 of the way and the second 0.2 of the remaining
        // 0.9, which leaves 0.72.
        position = p + (goal - p) * t;
        if (rect)
            rect->SetAnchoredPosition(position);
        else
            content->GetTransform().SetLocalPosition(position);
    }
    // By now t is 1, so the last step has landed on the goal.
    if (elapsed > 1) moving = false;
}

} // namespace game
