/*
 * Swings a target along a sine, worked out each frame from the position saved in Start and not
 * from the last frame, so errors do not add up.
 */
#include "game/locations/popups/ShakeTheObject.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

void ShakeTheObject::Start() {
    if (platform::Transform* moved = target.Get()) rest_ = moved->Position();
    // Update divides by this; zero, negative and NaN periods all fail the comparison and become 1.
    period_ = period > std::numeric_limits<float>::denorm_min() ? period : 1.0f;
    started_ = true;
}

void ShakeTheObject::Update() {
    platform::Transform* moved = target.Get();
    if (!started_ || !moved) return;
    const double phase = 2 * std::numbers::pi * platform::Time::timeAsDouble() / period_;
    moved->SetPosition(rest_ + amplitude * static_cast<float>(std::sin(phase)));
}

} // namespace game
