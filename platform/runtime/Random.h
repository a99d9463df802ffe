#pragma once
// Seeded random numbers. Only "same seed, same draws" is promised; the
// generator is xoshiro128** seeded through splitmix.
//
// Random is the process-wide source the game draws from (Random::Value() and
// so on). Tests reseed it (Random::InitState) or replace it for a scope with
// ScopedRandomSource, for example with a RandomSource subclass that scripts its
// raw draws. Main thread only.

#include <cstdint>

namespace platform {

class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0) { Seed(seed); }
    virtual ~RandomSource() = default;

    void Seed(std::uint32_t seed);
    // The raw draw everything else is built on.
    virtual std::uint32_t NextUInt32();

    // [0, 1], both ends included.
    float Value();
    // [min(a,b), max(a,b)], both ends included.
    float Range(float a, float b);
    // [a, b); a when b <= a.
    int Range(int a, int b);

private:
    std::uint32_t state_[4] = {};
};

// The process-wide source.
class Random {
public:
    static RandomSource& Source();
    static void InitState(std::uint32_t seed) { Source().Seed(seed); }
    static float Value() { return Source().Value(); }
    static float Range(float a, float b) { return Source().Range(a, b); }
    static int Range(int a, int b) { return Source().Range(a, b); }

private:
    friend class ScopedRandomSource;
    static RandomSource* Replace(RandomSource* source);
};

// Makes `source` the process-wide one until this guard ends.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(RandomSource& source) : previous_(Random::Replace(&source)) {}
    ~ScopedRandomSource() { Random::Replace(previous_); }
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    RandomSource* previous_;
};

// An independent generator an object keeps for itself.
class SystemRandom {
public:
    explicit SystemRandom(std::int32_t seed);

    // [0, 2^31 - 1)
    std::int32_t Next();
    // [0, max); throws ArgumentError when max < 0.
    std::int32_t Next(std::int32_t max);
    // [min, max); min when they are equal; throws ArgumentError when min > max.
    std::int32_t Next(std::int32_t min, std::int32_t max);
    // [0, 1)
    double NextDouble();

private:
    std::uint64_t NextUInt64();
    std::uint64_t state_[4] = {};
};

}  // namespace platform
