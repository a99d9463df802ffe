#pragma once
// Where a drag of a slot view began and ended. One model per drag handler,
// reused for every drag.

#include <cstdint>

namespace game {
class ItemCollectionBase;
}

namespace game::inventory {

struct UIDragModel {
    std::int32_t startIndex = -1;
    ItemCollectionBase* startItemCollection = nullptr;
    std::int32_t endIndex = -1;
    ItemCollectionBase* endItemCollection = nullptr;

    bool EndedOnSlot() const { return endItemCollection != nullptr; }
    void Reset() {
        startIndex = -1;
        endIndex = -1;
        startItemCollection = nullptr;
        endItemCollection = nullptr;
    }
};

}  // namespace game::inventory
