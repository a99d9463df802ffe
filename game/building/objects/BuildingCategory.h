#pragma once
// One tab of the building window: its title key, icon and inventory.

#include <string>

#include "game/building/BuildingInventoryType.h"
#include "platform/codec/Record.h"
#include "platform/assets/Sprite.h"

namespace game {

struct BuildingCategory {
    std::string TitleKey;
    platform::Sprite* Icon = nullptr;
    BuildingInventoryType InventoryType = BuildingInventoryType::Building;

    // The text of "Building_Popup/" + TitleKey, or the key itself without one.
    std::string title() const;
    void set_title(std::string value) { TitleKey = std::move(value); }
};
HF_RECORD(BuildingCategory, TitleKey, Icon, InventoryType)

} // namespace game
