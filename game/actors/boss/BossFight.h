#pragma once
// A boss fight behind a door: the door on the same object calls StartFight on
// its full opening (a silent opening never does). It holds the boss's template
// and spawn point; the base starts nothing.

#include "game/locations/doors/DoorOpenListener.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BossFight : public DoorOpenListener {
    HF_TYPE_BODY(BossFight)
public:
    platform::WeakRef<platform::GameObject> spawnPoint;
    platform::WeakRef<platform::Prefab> bossTemplate;

    virtual void StartFight() {}
    void OnDoorOpened(DoorObject&) override { StartFight(); }
};
HF_TYPE(BossFight, "Survival.Enemies.BossFight", HF_BASES(DoorOpenListener), .module = "Game")
HF_RECORD(BossFight, spawnPoint, bossTemplate)

} // namespace game
