/*
 * Derives the scale from absolute game time rather than accumulating it, so restarting a pulse
 * joins the cycle wherever the clock stands.
 */
#include "screens/hud/widgets/PulseScale.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game::hud {
namespace {

// Rises from 0 to length and back, period twice the length.
float PingPong(float t, float length) {
    // Avoids fmod by zero, which gives NaN; the scale then rests at bottomScale.
    if (length <= 0) return 0;
    const float period = 2 * length;
    float repeated = std::fmod(t, period);
    // fmod keeps the sign of t: -1 with period 4 becomes 3.
    if (repeated < 0) repeated += period;
    return length - std::fabs(repeated - length);
}

}  // namespace

float PulseScale::ScaleAt(float time) const {
    const float p = PingPong(time * speed, halfPeriod);
    // With the defaults, time 0.2 gives p = 0.3 and scale 0.94; time 1 gives p = 1.5, clamped to
    // 1, so scale 1.5.
    return bottomScale + (speed - bottomScale) * std::clamp(p, 0.0f, 1.0f);
}

void PulseScale::Update() {
    if (!running_) return;
    const float scale = ScaleAt(platform::Time::time());
    GetGameObject().GetTransform().SetLocalScale({scale, scale, scale});
}

void PulseScale::StopPulse() {
    running_ = false;
    GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace game::hud
