#pragma once
// A cell of a path-finding grid by its two indices.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace game::PathFind {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    Point() = default;
    Point(std::int32_t iX, std::int32_t iY) : x(iX), y(iY) {}

    Point& Set(std::int32_t iX, std::int32_t iY) {
        x = iX;
        y = iY;
        return *this;
    }
    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace game::PathFind

template <>
struct std::hash<game::PathFind::Point> {
    std::size_t operator()(const game::PathFind::Point& point) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(point.x ^ point.y));
    }
};
