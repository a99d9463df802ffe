#pragma once
// A special creature wakes on a generator of its own, seeded by its name: its
// nickname draw takes nothing from the location's shared source, so placing
// one on a location leaves every other draw there as it was (the spawners
// keep their draws apart the same way).

#include <cstdint>
#include <string_view>

#include "platform/runtime/Random.h"

namespace game {

class OwnDraws {
public:
    explicit OwnDraws(std::string_view name) : source_(Seed(name)), scope_(source_) {}

private:
    static std::uint32_t Seed(std::string_view name) {
        std::uint32_t hash = 2166136261u;  // FNV-1a
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return hash;
    }

    platform::RandomSource source_;
    platform::ScopedRandomSource scope_;
};

} // namespace game
