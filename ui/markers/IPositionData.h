#pragma once
// A point of the world that a screen marker follows, and when the marker shows.

#include <cstdint>

#include "platform/engine/math/Vector3.h"

namespace game::markers {

class IPositionData {
public:
    virtual ~IPositionData() = default;
    // In world coordinates.
    virtual platform::Vector3 Position() const = 0;
};

// A two-bit set: shown when clamped to the edge, when inside, or always.
enum class IndicatorShowMode : std::int32_t { OnlyOutScreen = 1, OnlyInScreen = 2, Both = 3 };

inline bool Contains(IndicatorShowMode mode, IndicatorShowMode part) {
    return (static_cast<std::int32_t>(mode) & static_cast<std::int32_t>(part)) != 0;
}

}  // namespace game::markers
