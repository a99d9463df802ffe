#pragma once
// A developer's test object in the building test scene: dragged over the base,
// it clears the remains of every ruined building item it touches. Intact
// items, and items whose blueprint cannot be ruined, are left alone.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game {

class CleanerTestController : public platform::Behaviour, public platform::IDragHandler {
    HF_TYPE_BODY(CleanerTestController)
public:
    float cameraDistance = 18.0f;
    platform::Vector3 startPosition;

    void ResetPosition();
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnTriggerEnter(platform::Collider& other) override;

protected:
    void Start() override;
};
HF_TYPE(CleanerTestController, "Survival.Building.CleanerTestController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CleanerTestController, cameraDistance, startPosition)

} // namespace game
