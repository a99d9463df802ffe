#pragma once
// The kinds of the location HUD's action buttons; the press of each is
// reported on the bus under its name. Stored as 32-bit numbers; there is no 0.

#include <cstdint>

#include "platform/codec/EnumNames.h"

namespace game::hud {

enum class HudButtonKind : std::int32_t {
    Craft = 1, Quest = 2, Mail = 3, Shop = 4, Building = 5, AutoPlay = 6, Stealth = 7, Inventory = 8, Notes = 9
};
HF_ENUM(HudButtonKind, Craft, Quest, Mail, Shop, Building, AutoPlay, Stealth, Inventory, Notes)

} // namespace game::hud
