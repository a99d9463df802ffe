#pragma once
// A bunker's blast door: its own sound source plays on opening and closing,
// its legacy clip "Close" closes it, and its opening tells no listener. It
// needs its blockers and its sound source; one without is reported when it
// wakes, and the step is skipped.

#include "game/locations/doors/DoorObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BunkerDoorObject : public DoorObject {
    HF_TYPE_BODY(BunkerDoorObject)
public:
    void Open() override;
    void Close() override;
    platform::Sprite* Icon() override { return BunkerIcon(); }

    // Its own class-wide icon, also "icon_opendoor".
    static platform::Sprite* BunkerIcon();

protected:
    void Awake() override;
    // Logs a bunker door without blockers or without a sound source.
    void CheckBunkerParts() const;
};
HF_TYPE(BunkerDoorObject, "Survival.Interactables.BunkerDoorObject", HF_BASES(DoorObject), .module = "Game")
HF_RECORD_DERIVED(BunkerDoorObject, DoorObject)

} // namespace game
