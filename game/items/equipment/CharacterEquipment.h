#pragma once
// The character side of the equipment: who wears it (its stats, its visuals
// handler) and what a collection of equipment offers the visuals.

#include <cstdint>
#include <vector>

namespace game {

class CharacterUI;
class EquippableInventoryItem;
class StatsCollection;
struct EquippableSlot;

// How equipped items are shown on the character. This one shows nothing; the
// visuals layer derives from it.
class CharacterEquipmentHandlerBase {
public:
    virtual ~CharacterEquipmentHandlerBase() = default;
    CharacterUI* characterCollection = nullptr;
    virtual void Init(CharacterUI& collection) { characterCollection = &collection; }
    virtual void SwapItems(CharacterUI&, std::uint32_t, std::uint32_t) {}
    virtual void EquipVisually(EquippableInventoryItem&, const EquippableSlot*) {}
    virtual void UnEquipVisually(EquippableInventoryItem&) {}
};

// The character that wears the equipment of a collection.
class IEquippableCharacter {
public:
    virtual ~IEquippableCharacter() = default;
    // The stats equipment adds to; null while the character has none.
    virtual StatsCollection* EquipmentStats() = 0;
    // Null when nothing shows the equipment.
    virtual CharacterEquipmentHandlerBase* equipmentHandler() = 0;
};

}  // namespace game
