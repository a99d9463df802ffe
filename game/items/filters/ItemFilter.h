#pragma once
// A rule an item is tested against: its kind, its name category, one of its
// stats, or whether it may be dropped. Scene data; nothing in the game uses it
// to refuse an item yet.

#include <cstdint>
#include <string>

#include "game/items/ItemTypes.h"
#include "platform/codec/EnumNames.h"

namespace game {

class InventoryItemBase;
struct StatDefinition;

enum class ItemFilterRestriction : std::int32_t { Type = 0, Category = 1, Stat = 2, Droppable = 3 };
HF_ENUM(ItemFilterRestriction, Type, Category, Stat, Droppable)

enum class ItemFilterComparison : std::int32_t { Equal = 0, NotEqual = 1, GreatherThan = 2, LessThan = 3 };
HF_ENUM(ItemFilterComparison, Equal, NotEqual, GreatherThan, LessThan)

class ItemFilter {
public:
    ItemFilterRestriction restriction = ItemFilterRestriction::Type;
    ItemFilterComparison filterType = ItemFilterComparison::Equal;
    ItemNameCategory category = ItemNameCategory::Weapons;
    const StatDefinition* stat = nullptr;
    // The kind's class name (ItemKindName); typeValue() is that kind.
    std::string typeName;
    bool droppable = false;
    float statValue = 0.0f;

    const std::string& typeValue() const { return typeName; }
    bool IsItemAbidingFilter(const InventoryItemBase& item) const;

    // Equal / NotEqual by value; the other comparisons are false.
    static bool Compare(const std::string& a, const std::string& b, ItemFilterComparison filterType);
    static bool Compare(bool a, bool b, ItemFilterComparison filterType);
    static bool Compare(ItemNameCategory a, ItemNameCategory b, ItemFilterComparison filterType);
    // Equal / NotEqual, GreatherThan a > b, LessThan a < b.
    static bool Compare(std::int32_t a, std::int32_t b, ItemFilterComparison filterType);
    static bool Compare(float a, float b, ItemFilterComparison filterType);
};

}  // namespace game
