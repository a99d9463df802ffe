#pragma once
// A spinner (a saw blade, a mill wheel): while enabled it turns about its
// local axes at its speed in degrees a second; disabled, it returns to the
// rotation it had when it was enabled.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TurningObject : public platform::Behaviour {
    HF_TYPE_BODY(TurningObject)
public:
    platform::Vector3 rotationSpeed{0, 0, 90};

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    platform::Quaternion enabledRotation_;
};
HF_TYPE(TurningObject, "Survival.Crafting.TurningObject", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TurningObject, rotationSpeed)

} // namespace game
