/*
 * Produces repeatable draws from two separate generators, the 32-bit RandomSource and the 64-bit
 * SystemRandom. Both fill their state through SplitMix and turn raw draws into integers with
 * Scale. Random's static calls go to the source held by ReplacedSource, or to a fallback seeded
 * with 0 when that is null. A draw advances the generator's state, so adding, removing or
 * reordering draws changes the values that follow.
 */
#include "platform/runtime/Random.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/runtime/Errors.h"

namespace platform {

namespace {

// Advances x through the reference, so successive calls give different words. Each step of the mix
// is reversible, so distinct x give distinct results and at most one word of a seeding can be
// zero. That matters because an all-zero xoshiro state would stay zero forever.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Maps a 32-bit draw onto [0, range) without modulo bias worth speaking of.
std::uint32_t Scale(std::uint32_t draw, std::uint64_t range) {
    // Takes the high half of the product: draw 0x80000000 with range 10 gives 5, and the largest
    // draw gives 9, so range itself is never reached.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(draw) * range) >> 32);
}

}  // namespace

void RandomSource::Seed(std::uint32_t seed) {
    std::uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        std::uint64_t v = SplitMix(x);
        state_[i] = static_cast<std::uint32_t>(v);
        state_[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
}

std::uint32_t RandomSource::NextUInt32() {
    const std::uint32_t result = std::rotl(state_[1] * 5, 7) * 9;
    // Saved before state_[1] changes below; the order of these updates is part of the generator.
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 11);
    return result;
}

float RandomSource::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 exactly.
    return static_cast<float>(NextUInt32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float RandomSource::Range(float a, float b) {
    const float t = Value();
    const float v = a + (b - a) * t;
    // Rounding in the interpolation can step just past an end. Taking min and max lets a be
    // greater than b.
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

int RandomSource::Range(int a, int b) {
    // Returns without drawing, so an empty range does not advance the sequence.
    if (b <= a) return a;
    // Widened first because the span can exceed an int: from -2147483648 to 2147483647 it is
    // 4294967295.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(Scale(NextUInt32(), range)));
}

namespace {
RandomSource*& ReplacedSource() {
    static RandomSource* replaced = nullptr;
    return replaced;
}
}  // namespace

RandomSource& Random::Source() {
    static RandomSource fallback(0);
    RandomSource* replaced = ReplacedSource();
    return replaced ? *replaced : fallback;
}

RandomSource* Random::Replace(RandomSource* source) {
    // Returns the previous pointer so that a guard can restore it; nested guards must therefore
    // end in reverse order. Null brings back the fallback.
    return std::exchange(ReplacedSource(), source);
}

SystemRandom::SystemRandom(std::int32_t seed) {
    // Going through uint32 avoids sign extension: seed -1 starts from 4294967295.
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    for (auto& s : state_) s = SplitMix(x);
}

std::uint64_t SystemRandom::NextUInt64() {
    // xoshiro256**
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

std::int32_t SystemRandom::Next() {
    return Next(0, 0x7FFFFFFF);
}

std::int32_t SystemRandom::Next(std::int32_t max) {
    if (max < 0) throw ArgumentError("'maxValue' must be greater than or equal to zero.");
    return Next(0, max);
}

std::int32_t SystemRandom::Next(std::int32_t min, std::int32_t max) {
    if (min > max) throw ArgumentError("'minValue' cannot be greater than maxValue.");
    if (min == max) return min;
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<std::int32_t>(
        min + static_cast<std::int64_t>(Scale(static_cast<std::uint32_t>(NextUInt64() >> 32), range)));
}

double SystemRandom::NextDouble() {
    // Keeps the top 53 bits, which a double holds exactly. The largest result is 1 - 2^-53, so 1
    // is never returned.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

}  // namespace platform
