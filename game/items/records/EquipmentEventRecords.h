#pragma once
// What the equipment tells the rest of the game and the analytics: an item
// equipped, unequipped or worn out. The analytics read the members by name
// through the field lists, so the record names and members keep their
// spellings exactly ("Equiped", "Unequiped" included).

#include <string>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The slot texts the publishers pass.
struct EquipmentEventConstants {
    static constexpr const char* Head = "Head";
    static constexpr const char* Body = "Body";
    static constexpr const char* Legs = "Legs";
    static constexpr const char* Boots = "Boots";
    static constexpr const char* Weapon = "Weapon";
    static constexpr const char* Skillbar = "Skillbar";
};

// An item's durability ran out: "Weapon", an armour slot, "Skillbar" or "Inventory", and the item's name.
struct EquipmentBrokenEvent : framework::IEvent {
    HF_EVENT_BODY(EquipmentBrokenEvent)
    std::string SlotID;
    std::string ItemID;
};
HF_RECORD(EquipmentBrokenEvent, SlotID, ItemID)
HF_TYPE(EquipmentBrokenEvent, "game.EquipmentBrokenEvent", HF_BASES(framework::IEvent), .module = "Game")

// An item entered an equipment slot: the slot's name and the item's name.
struct EquipmentEquipedEvent : framework::IEvent {
    HF_EVENT_BODY(EquipmentEquipedEvent)
    std::string SlotID;
    std::string ItemID;
};
HF_RECORD(EquipmentEquipedEvent, SlotID, ItemID)
HF_TYPE(EquipmentEquipedEvent, "game.EquipmentEquipedEvent", HF_BASES(framework::IEvent), .module = "Game")

// Just before EquipmentEquipedEvent, when the slot takes weapons only: the item's name.
struct EquipmentEquipedWeapon : framework::IEvent {
    HF_EVENT_BODY(EquipmentEquipedWeapon)
    std::string ItemID;
};
HF_RECORD(EquipmentEquipedWeapon, ItemID)
HF_TYPE(EquipmentEquipedWeapon, "game.EquipmentEquipedWeapon", HF_BASES(framework::IEvent), .module = "Game")

// An item left an equipment slot: the slot object's name and the item's numeric id in decimal.
struct EquipmentUnequipedEvent : framework::IEvent {
    HF_EVENT_BODY(EquipmentUnequipedEvent)
    std::string SlotID;
    std::string ItemID;
};
HF_RECORD(EquipmentUnequipedEvent, SlotID, ItemID)
HF_TYPE(EquipmentUnequipedEvent, "game.EquipmentUnequipedEvent", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
