#pragma once
// The loot a creature leaves: it waits, hidden, under the living creature
// (its parent is tagged "Enemy") and shows, with its minimap marker, when the
// creature dies and calls Show.

#include "game/loot/containers/ContainerObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MiniMapMarker;

class MonsterLootObject : public ContainerObject {
    HF_TYPE_BODY(MonsterLootObject)
public:
    // Called by the creature when it dies.
    void Show();

protected:
    void Start() override;
    void OnDisable() override;

private:
    platform::WeakRef<MiniMapMarker> marker_;
};
HF_TYPE(MonsterLootObject, "Survival.Interactables.MonsterLootObject", HF_BASES(ContainerObject), .module = "Game")
HF_RECORD_DERIVED(MonsterLootObject, ContainerObject)

} // namespace game
