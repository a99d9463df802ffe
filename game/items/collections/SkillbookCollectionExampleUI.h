#pragma once
// A skill-book collection: a fixed number of slots (10 unless set) whose items
// leave only into empty slots of other collections.

#include <cstdint>

#include "game/items/collections/ItemCollectionBase.h"

namespace game {

class SkillbookCollectionExampleUI : public ItemCollectionBase {
public:
    std::uint32_t initialCollectionSize = 10;

    std::uint32_t InitialCollectionSize() const override { return initialCollectionSize; }
    void InitialCollectionSize(std::uint32_t value) override { initialCollectionSize = value; }
    // Refused within itself and into an occupied slot; otherwise the base move.
    bool SwapOrMerge(std::uint32_t slot1, ItemCollectionBase& collection2, std::uint32_t slot2,
                     bool repaint = true) override;
};

}  // namespace game
