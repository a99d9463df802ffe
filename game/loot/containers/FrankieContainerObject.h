#pragma once
// A container the companion fetches: usable only while the companion is out
// and alive and no enemy hunts or watches the player. The send point is
// where the companion goes (the focus transform when it is empty).

#include "game/loot/containers/ContainerObject.h"
#include "platform/codec/Record.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class FrankieContainerObject : public ContainerObject {
    HF_TYPE_BODY(FrankieContainerObject)
public:
    platform::WeakRef<platform::Transform> sendPoint;

    bool CanInteract() const override;
    platform::Transform& SendPoint() const;
};
HF_TYPE(FrankieContainerObject, "Survival.Interactables.FrankieContainerObject", HF_BASES(ContainerObject),
        .module = "Game")
HF_RECORD_DERIVED(FrankieContainerObject, ContainerObject, sendPoint)

} // namespace game
