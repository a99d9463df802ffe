#pragma once
// A developer's test object in the building test scene: dragged over the base,
// it damages every building item it touches by 5000, once each time the item
// enters its trigger volume. An item already ruined, or one whose blueprint
// cannot be ruined, is left alone. While the pointer holds it, the particle
// systems among its children emit.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game {

class EnemyTestController : public platform::Behaviour,
                            public platform::IPointerDownHandler,
                            public platform::IPointerUpHandler,
                            public platform::IDragHandler {
    HF_TYPE_BODY(EnemyTestController)
public:
    static constexpr float kDamage = 5000.0f;

    float cameraDistance = 18.0f;
    platform::Vector3 startPosition;

    void ResetPosition();
    void ShowParticles(bool isShow);

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnTriggerEnter(platform::Collider& other) override;
};
HF_TYPE(EnemyTestController, "Survival.Building.EnemyTestController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(EnemyTestController, cameraDistance, startPosition)

} // namespace game
