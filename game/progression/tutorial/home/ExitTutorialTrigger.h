#pragma once
// A zone by a way out of the home: tells its controller when the player
// walks in or out, and carries how the arrow turns and where it stands while
// the zone is current.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/TextAnchor.h"

namespace game {

class ExitTutorialController;

class ExitTutorialTrigger : public platform::Behaviour {
    HF_TYPE_BODY(ExitTutorialTrigger)
public:
    static constexpr const char* kPlayerTag = "Player";

    platform::WeakRef<ExitTutorialController> owner;
    platform::Vector3 ArrowRotation{};
    platform::Vector3 TextRotation{};
    platform::Vector2 TextPivot{0.5f, 0.5f};
    platform::TextAnchor TextAlignment = platform::TextAnchor::MiddleCenter;
    platform::Vector3 ArrowPosition{};
    platform::Vector3 ArrowPositionCoefficients{};

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};
HF_TYPE(ExitTutorialTrigger, "Survival.Tutorial.ExitTutorialTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ExitTutorialTrigger, owner, ArrowRotation, TextRotation, TextPivot, TextAlignment, ArrowPosition,
          ArrowPositionCoefficients)

}  // namespace game
