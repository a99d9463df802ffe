#pragma once
// The events of the loot boxes: the grant the rewards send the loot box
// controller, and the record of a box opened.

#include <cstdint>
#include <string>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Asks the loot box controller to open Count boxes of LootboxId.
struct LootboxGrant : framework::IEvent {
    HF_EVENT_BODY(LootboxGrant)
    LootboxGrant(std::int32_t lootboxId = 0, std::int32_t count = 0) : LootboxId(lootboxId), Count(count) {}
    std::int32_t LootboxId;
    std::int32_t Count;
};
HF_TYPE(LootboxGrant, "Scripts.Lootbox.LootboxGrant", HF_BASES(framework::IEvent), .module = "Game")

// A box was opened.
struct LootboxEvent : framework::IEvent {
    HF_EVENT_BODY(LootboxEvent)
    // "Lootbox_<id>".
    static LootboxEvent Opened(std::int32_t lootboxId) {
        LootboxEvent record;
        record.ItemID = "Lootbox_" + std::to_string(lootboxId);
        return record;
    }
    std::string ItemID;
};
HF_RECORD(LootboxEvent, ItemID)
HF_TYPE(LootboxEvent, "game.LootboxEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
