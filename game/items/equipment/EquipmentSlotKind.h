#pragma once
// The kinds of equipment slot; the value names are also the equipment type
// names by which equipped items are looked up. Kinds below Weapon are armour.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"

namespace game {

enum class EquipmentSlotKind : std::int32_t { Head = 0, Body = 1, Legs = 2, Boots = 3, Weapon = 4, Bag = 5, Skillbar = 6 };
HF_ENUM(EquipmentSlotKind, Head, Body, Legs, Boots, Weapon, Bag, Skillbar)

inline bool IsArmourKind(EquipmentSlotKind kind) { return kind < EquipmentSlotKind::Weapon; }
std::string NameOf(EquipmentSlotKind kind);

// One slot of an equipment collection: its id text (the equip record's slot),
// the name of its scene object (the unequip record's slot), its kind and the
// equipment type names it accepts. An inactive slot accepts nothing.
struct EquippableSlot {
    std::string SlotName;
    std::string objectName;
    EquipmentSlotKind kind = EquipmentSlotKind::Head;
    std::vector<std::string> equipmentTypes;
    bool active = true;
    // The slot's index in its collection (set when the collection indexes its slots).
    std::uint32_t index = 0;

    bool Accepts(const std::string& typeName) const;
    // The object name, or SlotName when none was given.
    const std::string& ObjectName() const { return objectName.empty() ? SlotName : objectName; }
};
HF_RECORD(EquippableSlot, SlotName, objectName, kind, equipmentTypes, active)
HF_RECORD_ENUMS_AS_NAMES(EquippableSlot, kind)

}  // namespace game
