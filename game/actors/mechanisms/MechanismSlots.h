#pragma once
// The required-item slots of the mechanism being repaired: slot i waits for
// requirement i. Units reach a slot from a source (a dragged stack's own
// collection, the bag or the home storage) and no slot ever holds more than
// its requirement. A slot grows only by what its source really gave up, and
// an item that does not belong in a slot is handed back, never destroyed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/actors/mechanisms/IMechanismUnitSource.h"
#include "game/actors/mechanisms/MechanismRequirement.h"

namespace game {

class InventoryItemBase;
class InventoryManager;
class ItemCollectionBase;

class MechanismSlots {
public:
    // Puts an item that left its slot somewhere safe; false when nowhere would take it.
    using GiveBack = std::function<bool(InventoryItemBase&)>;

    explicit MechanismSlots(ItemCollectionBase& slots) : slots_(&slots) {}

    // Told of each item object that enters an empty required slot (not of a
    // stack that only grows, nor of the items a mechanism lends its window).
    std::function<void(InventoryItemBase&)> onItemEntered;

    // Back to the bag; when the bag is full, into a free slot of `fallback`
    // (the mechanism's own store, where it stays with the mechanism).
    static GiveBack BagOrCollection(InventoryManager& bag, ItemCollectionBase& fallback);

    // `mechanism` names the mechanism in log lines (its blueprint id).
    void SetRequirements(std::vector<MechanismRequirement> requirements, std::string mechanism);
    const std::vector<MechanismRequirement>& Requirements() const { return requirements_; }
    const MechanismRequirement* RequirementAt(std::uint32_t slot) const;
    ItemCollectionBase& Collection() const { return *slots_; }

    // Units of its required item the slot holds (0 for an empty slot or another id).
    std::uint32_t Held(std::uint32_t slot) const;
    // The units the slot would take out of `offered`: what it still needs, at most.
    std::uint32_t Take(std::uint32_t slot, std::uint32_t offered) const;
    bool IsCollected(std::uint32_t slot) const;
    // The slot's progress: `collectedText` once it holds its requirement, else
    // "held/required" ("4/10"); empty for a slot without a requirement.
    std::string Label(std::uint32_t slot, const std::string& collectedText) const;

    // A stack dropped onto the slot: its units come out of the collection the
    // stack is in. Nothing for a slot without a requirement or of another id.
    // Returns the units moved.
    std::uint32_t Drop(std::uint32_t slot, InventoryItemBase& dragged);
    // Every slot takes what it needs from the source; the units moved.
    std::uint32_t Fill(IMechanismUnitSource& source);
    // Whether some slot would take units from the source.
    bool CanFill(IMechanismUnitSource& source) const;

    // Gathers each requirement's item into its own slot (merging equal items)
    // and hands back every item whose id its slot does not require.
    void Arrange(const GiveBack& giveBack);

    bool IsComplete() const;
    // Uses up the requirements: from the slots, the rest from `inventory`.
    void Consume(IMechanismUnitSource& inventory);

private:
    std::uint32_t PutUnits(std::uint32_t slot, IMechanismUnitSource& source, std::uint32_t offered, bool logFailure);

    ItemCollectionBase* slots_;
    std::vector<MechanismRequirement> requirements_;
    std::string mechanism_;
};

}  // namespace game
