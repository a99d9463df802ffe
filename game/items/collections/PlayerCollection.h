#pragma once
// One of the player's collections in a scene: its name, slot count and loot
// priority are scene fields; the collection itself, its saver and its place in
// the inventory manager belong to the InventoryRoot, which must wake first.
//
// Scene fields: "collectionName" (default "Inventory"), "slots" (20),
// "registerAsLoot" (true), "priority" (50), and its saver's "loadOnStart"
// (true) and "waitFrames" (0; a reference collection such as a skill bar loads
// after the collections its slots point into), "loadOnSceneLoaded",
// "saveOnFocusLost" and "loadOnFocusGained" (false). A slot count beyond
// kMaxCollectionSlots is refused with an error and that maximum is used.

#include <cstdint>
#include <string>

#include "game/items/collections/ICollectionHolder.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ItemCollectionBase;

class PlayerCollection : public platform::Behaviour, public ICollectionHolder {
    HF_TYPE_BODY(PlayerCollection)
public:
    void Awake() override;
    void OnDestroy() override;

    // Null before Awake or without an InventoryRoot.
    ItemCollectionBase* Collection() const { return collection_; }
    ItemCollectionBase* HeldCollection() const override { return collection_; }

    std::string collectionName = "Inventory";
    std::uint32_t slots = 20;
    bool registerAsLoot = true;
    std::int32_t priority = 50;
    bool loadOnStart = true;
    std::int32_t waitFrames = 0;
    bool loadOnSceneLoaded = false;
    bool saveOnFocusLost = false;
    bool loadOnFocusGained = false;

private:
    ItemCollectionBase* collection_ = nullptr;
};

HF_TYPE(PlayerCollection, "game.PlayerCollection", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PlayerCollection, collectionName, slots, registerAsLoot, priority, loadOnStart, waitFrames,
          loadOnSceneLoaded, saveOnFocusLost, loadOnFocusGained)

}  // namespace game
