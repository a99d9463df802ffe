/*
 * Implements rounding, angle, easing and power-of-two helpers. The int conversions share
 * ToIntOrMin, and the angle functions use Repeat to reduce a difference to the shortest signed
 * turn before they move or blend. No state is kept here; SmoothDamp reads and rewrites the
 * velocity its caller passes in.
 */
#include "platform/engine/math/Mathf.h"

#include <climits>

namespace platform {

namespace {

// The conversion a processor performs: anything not representable is INT_MIN.
int ToIntOrMin(double value) {
    // A negated range test, so that NaN, which fails both comparisons, also gives INT_MIN. INT_MAX
    // is exact in double, whereas float would round it up to 2147483648.
    if (!(value >= static_cast<double>(INT_MIN) && value <= static_cast<double>(INT_MAX))) return INT_MIN;
    return static_cast<int>(value);
}

double RoundHalfToEven(double value) {
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5) return floor + 1.0;
    if (diff < 0.5) return floor;
    // An exact half goes to the even neighbour: 2.5 has floor 2 and stays 2, 3.5 has floor 3 and
    // becomes 4, -2.5 has floor -3 and becomes -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

} // namespace

bool Mathf::Approximately(float a, float b) {
    // Against zero the relative part cannot succeed, so only values below eight denormal steps
    // match.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
    if (!std::isfinite(f)) return f;
    return static_cast<float>(RoundHalfToEven(f));
}

int Mathf::RoundToInt(float f) {
    if (!std::isfinite(f)) return INT_MIN;
    return ToIntOrMin(RoundHalfToEven(f));
}

int Mathf::FloorToInt(float f) { return ToIntOrMin(std::floor(static_cast<double>(f))); }
int Mathf::CeilToInt(float f) { return ToIntOrMin(std::ceil(static_cast<double>(f))); }

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    // The sum is not wrapped: from 350 to 10 at t = 0.5 gives 360.
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length) {
    // floor makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A cheap approximation of exp(-x) that stays stable for large steps.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Capping the distance at maxSpeed * smoothTime limits the speed. target is then moved to
    // match, which is why originalTarget is kept for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // After the snap the difference is zero, so the velocity restarts at 0; the guard avoids 0
        // / 0.
        currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // Subtracting first keeps exact powers: 8 becomes 7 and returns 8. The shifts then fill the
    // bits below the highest one, so 5 becomes 4, then 7, and returns 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    int next = NextPowerOfTwo(value);
    int previous = next >> 1;
    // A tie goes to the lower power: 6 is 2 away from both 4 and 8 and gives 4.
    return (next - value) < (value - previous) ? next : previous;
}

} // namespace platform
