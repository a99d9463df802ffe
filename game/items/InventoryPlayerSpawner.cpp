#include "game/items/InventoryPlayerSpawner.h"

#include "game/items/InventoryPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

void InventoryPlayerSpawner::Start() {
    if (spawnWhenCreated) Spawn();
}

InventoryPlayer* InventoryPlayerSpawner::Spawn() {
    InventoryPlayer* existing = platform::FindObjectOfType<InventoryPlayer>();
    if (useExistingPlayer && existing) {
        BindUIElements(existing->GetTransform());
        if (!existing->isInitialized()) existing->Init();
        if (moveExistingToSpawner) existing->GetTransform().SetPosition(GetTransform().Position());
        return existing;
    }
    if (!playerPrefab) {
        platform::Log::Warning("The player spawner " + GetGameObject().Name() + " has no player template to make", this);
        return nullptr;
    }
    platform::GameObject* made = platform::Instantiate(*playerPrefab);
    if (!made) return nullptr;
    BindUIElements(made->GetTransform());
    InventoryPlayer* player = made->GetComponentInChildren<InventoryPlayer>(true);
    if (!player) {
        platform::Log::Warning("The player template " + playerPrefab->Name() + " of " + GetGameObject().Name() +
                                   " has no inventory player",
                               this);
        return nullptr;
    }
    if (keepAcrossScenes) platform::DontDestroyOnLoad(player->GetTransform().Root().GetGameObject());
    player->GetTransform().Root().GetGameObject().SetName(playerPrefab->Name());
    player->GetTransform().SetPosition(GetTransform().Position());
    player->GetTransform().SetRotation(GetTransform().Rotation());
    if (copyCollections) CopyCollectionsTo(*player);
    if (copyUIBindings) player->uiElementBindings = uiElementBindings;
    if (!player->isInitialized()) player->Init();
    GetTransform().DetachChildren();
    platform::Destroy(GetGameObject());
    return player;
}

}  // namespace game
