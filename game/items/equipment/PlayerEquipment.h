#pragma once
// The player's equipment collection in a scene: its slots, name, priority and
// the collection its bags extend are scene fields; the collection (a
// CharacterUI), its saver and its place in the inventory manager belong to the
// InventoryRoot, as the player's other collections do.
//
// Scene fields: "collectionName" ("Equipment"), "slots" (EquippableSlot rows),
// "extends" ("Inventory", which must wake first), "priority" (50), and its
// saver's "loadOnStart" (true), "waitFrames" (0), "loadOnSceneLoaded",
// "saveOnFocusLost" and "loadOnFocusGained" (false).

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/equipment/EquipmentSlotKind.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CharacterUI;

class PlayerEquipment : public platform::Behaviour {
    HF_TYPE_BODY(PlayerEquipment)
public:
    void Awake() override;
    void OnDestroy() override;

    // Null before Awake or without an InventoryRoot.
    CharacterUI* Collection() const { return collection_; }

    std::string collectionName = "Equipment";
    std::vector<EquippableSlot> slots;
    std::string extends = "Inventory";
    std::int32_t priority = 50;
    bool loadOnStart = true;
    std::int32_t waitFrames = 0;
    bool loadOnSceneLoaded = false;
    bool saveOnFocusLost = false;
    bool loadOnFocusGained = false;

private:
    CharacterUI* collection_ = nullptr;
};

HF_TYPE(PlayerEquipment, "game.PlayerEquipment", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PlayerEquipment, collectionName, slots, extends, priority, loadOnStart, waitFrames, loadOnSceneLoaded,
          saveOnFocusLost, loadOnFocusGained)

}  // namespace game
