/*
 * Names slot kinds and matches type names against slots.
 */
#include "game/items/equipment/EquipmentSlotKind.h"

#include <algorithm>

namespace game {

std::string NameOf(EquipmentSlotKind kind) {
    // The order must follow the enum's values. Numbers outside 0 to 6 come back as digits: 7 gives
    // "7".
    static const char* const kNames[] = {"Head", "Body", "Legs", "Boots", "Weapon", "Bag", "Skillbar"};
    const auto index = static_cast<std::int32_t>(kind);
    return index >= 0 && index < 7 ? kNames[index] : std::to_string(index);
}

bool EquippableSlot::Accepts(const std::string& typeName) const {
    return active && std::find(equipmentTypes.begin(), equipmentTypes.end(), typeName) != equipmentTypes.end();
}

}  // namespace game
