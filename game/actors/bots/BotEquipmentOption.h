#pragma once
// One choice of a bot's outfit list (head, body, legs, boots or weapon): the
// item it wears, how worn that item comes (percent of durability left, with a
// spread) and the chance the choice passes the draw. The model template is
// what the bot shows; the item id is what it stands for in the inventory (the
// item world holds items apart from their models).

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Prefab.h"

namespace game {

struct BotEquipmentOption {
    std::uint32_t itemId = 0;
    platform::Prefab* itemTemplate = nullptr;
    std::int32_t durabilityPercent = 50;
    std::int32_t durabilitySpread = 20;
    float Chance = 50;
    // Set when the list is first drawn from.
    std::int32_t index = 0;

    bool HasItem() const { return itemId != 0; }
};
HF_RECORD(BotEquipmentOption, itemId, itemTemplate, durabilityPercent, durabilitySpread, Chance)

} // namespace game
