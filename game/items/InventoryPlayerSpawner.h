#pragma once
// Gives a scene its inventory player: the one already there when allowed
// (bound to the spawner's UI elements, initialised once), else a copy of the
// player template placed at the spawner, which then goes. A spawner without a
// template and without a player to reuse warns and makes nothing.
//
// It runs at start, once every object of the scene is awake, so a player of
// the same scene has initialised itself before it is looked for.

#include "game/items/InventoryPlayerBase.h"
#include "platform/codec/Record.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class InventoryPlayer;

class InventoryPlayerSpawner : public InventoryPlayerBase {
    HF_TYPE_BODY(InventoryPlayerSpawner)
public:
    platform::Prefab* playerPrefab = nullptr;
    bool spawnWhenCreated = true;
    bool keepAcrossScenes = true;
    bool moveExistingToSpawner = true;
    bool copyCollections = true;
    bool copyUIBindings = true;
    bool useExistingPlayer = true;

    void Start() override;
    // The player reused or made; null when there was none and no template.
    InventoryPlayer* Spawn();
};
HF_TYPE(InventoryPlayerSpawner, "Tessary.Inventory.InventoryPlayerSpawner", HF_BASES(InventoryPlayerBase),
        .module = "Game")
HF_RECORD_DERIVED(InventoryPlayerSpawner, InventoryPlayerBase, playerPrefab, spawnWhenCreated, keepAcrossScenes,
                  moveExistingToSpawner, copyCollections, copyUIBindings, useExistingPlayer)

}  // namespace game
