#pragma once
// A broken portal: armed it shows its broken model, and handing it its items
// repairs it (the repaired model shows) for good.

#include "game/locations/traps/TrapObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game {

class PortalRepare : public TrapObject {
    HF_TYPE_BODY(PortalRepare)
public:
    // Scene settings.
    platform::WeakRef<platform::GameObject> repairedObject;
    platform::WeakRef<platform::GameObject> brokenObject;

    void Arm() override;
    void Disarm() override;
};
HF_TYPE(PortalRepare, "Survival.Interactables.PortalRepare", HF_BASES(TrapObject), .module = "Game")
HF_RECORD_DERIVED(PortalRepare, TrapObject, repairedObject, brokenObject)

} // namespace game
