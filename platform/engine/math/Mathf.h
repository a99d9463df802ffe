#pragma once
// Scalar helpers with the engine's exact rounding and tolerance rules. Gameplay
// code compares, rounds and eases through these rather than <cmath> directly,
// because the rules differ from the standard library in ways the game relies on:
// RoundToInt rounds half to even, Sign(0) is 1 and Approximately is relative.
// Angles are in degrees unless a name says radians.

#include <cmath>
#include <limits>

namespace platform {

struct Mathf final {
    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;
    // The smallest positive float (a denormal), not FLT_EPSILON.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int value) { return value < 0 ? -value : value; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }

    // 1 for zero and positive values, -1 for negative values (and NaN).
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // |b - a| < max(1e-6 * max(|a|, |b|), 8 * Epsilon).
    static bool Approximately(float a, float b);

    // Round half to even, as the engine does (2.5 -> 2, 3.5 -> 4); std::round
    // rounds half away from zero and must not be used for these.
    static float Round(float f);
    // NaN, infinities and values outside the int range give INT_MIN, as a
    // hardware conversion does.
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);

    // t is clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Interpolates along the shortest way round the circle.
    static float LerpAngle(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);

    // Loops t into [0, length).
    static float Repeat(float t, float length);
    // Bounces t between 0 and length.
    static float PingPong(float t, float length);
    // The shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float current, float target);

    // Critically damped spring towards target. currentVelocity is carried by the
    // caller between calls. deltaTime is explicit: the maths has no clock.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);
};

} // namespace platform
