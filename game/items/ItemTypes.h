#pragma once
// The enumerations that classify items and stat effects, and the small value
// types the inventory layer passes around (info rows, context actions).

#include <cstdint>
#include <functional>
#include <string>

#include "platform/codec/EnumNames.h"
#include "platform/engine/math/Color.h"

namespace platform {
class Sprite;
}

namespace game {

class InventoryItemBase;

// Which item object template an item uses; values outside the list use Base.
enum class ItemTypeLogic : std::int32_t { Base = 0, Consumable = 1, Currency = 2, Equipment = 3, Pouch = 4 };
HF_ENUM(ItemTypeLogic, Base, Consumable, Currency, Equipment, Pouch)

// The member's name is what the screens show and what the category term is built from.
enum class ItemNameCategory : std::int32_t {
    Weapons = 0,
    Food = 1,
    Clothes = 2,
    Money = 3,
    CookedFood = 4,
    CollectiveFood = 5,
    Heal = 6,
    Resources = 7,
    Furniture = 8,
    Building = 9,
    MinedResources = 10,
    Mechanism = 11,
    CardAccess = 12,
    VehiclesCompleted = 13,
    FurnitureCompleted = 14,
    Trash = 15,
};
HF_ENUM(ItemNameCategory, Weapons, Food, Clothes, Money, CookedFood, CollectiveFood, Heal, Resources, Furniture,
        Building, MinedResources, Mechanism, CardAccess, VehiclesCompleted, FurnitureCompleted, Trash)

// How an item's stat value changes a character's stat.
enum class StatDecoratorActionEffect : std::int32_t { Add = 0, AddExperience = 1, Restore = 2, Decrease = 3 };
HF_ENUM(StatDecoratorActionEffect, Add, AddExperience, Restore, Decrease)

// The member's name, or its number for a value without one (a row may carry any number).
std::string NameOf(ItemTypeLogic value);
std::string NameOf(ItemNameCategory value);
std::string NameOf(StatDecoratorActionEffect value);

// One line of an item's info panel.
struct ItemInfoRow {
    std::string title;
    platform::Color titleColor{1, 1, 1, 1};
    std::string text;
    platform::Color textColor{1, 1, 1, 1};
    const platform::Sprite* icon = nullptr;

    ItemInfoRow() = default;
    // Text empty, title in `color`, text white.
    ItemInfoRow(std::string title, platform::Color color, const platform::Sprite* icon);
    // Both colours white.
    ItemInfoRow(std::string title, std::string text, const platform::Sprite* icon);
    ItemInfoRow(std::string title, std::string text, platform::Color titleColor, platform::Color textColor,
                const platform::Sprite* icon);
};

// One context action of an item ("Use", "Unstack", "Drop").
struct ItemUsability {
    std::string actionName;
    std::function<void(InventoryItemBase&)> useItemCallback;
    bool isActive = false;

    ItemUsability(std::string name, std::function<void(InventoryItemBase&)> callback)
        : actionName(std::move(name)), useItemCallback(std::move(callback)) {}
};

}  // namespace game
