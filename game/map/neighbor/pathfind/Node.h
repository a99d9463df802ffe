#pragma once
// One cell of a path-finding grid: its price of entry (0 = a wall) and the
// search's working values, which a search leaves behind.

#include <cstdint>

namespace game::PathFind {

struct Node {
    bool walkable = false;
    std::int32_t gridX = 0;
    std::int32_t gridY = 0;
    float price = 0.0f;
    std::int32_t gCost = 0;
    std::int32_t hCost = 0;
    Node* parent = nullptr;

    Node() = default;
    Node(float cellPrice, std::int32_t x, std::int32_t y)
        : walkable(cellPrice != 0.0f), gridX(x), gridY(y), price(cellPrice) {}

    std::int32_t fCost() const { return gCost + hCost; }
};

}  // namespace game::PathFind
