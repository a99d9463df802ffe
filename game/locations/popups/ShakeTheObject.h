#pragma once
// Shakes a target about where it stood at the start: each frame it sits at
// that spot plus the amplitude times sin(2π × game time / period).

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
} // namespace platform

namespace game {

class ShakeTheObject : public platform::Behaviour {
    HF_TYPE_BODY(ShakeTheObject)
public:
    platform::WeakRef<platform::Transform> target;
    platform::Vector3 amplitude{0, 0.05f, 0};
    float period = 1;

    // The period in use: 1 s when the one set is not above the smallest positive float.
    float Period() const { return period_; }

protected:
    void Start() override;
    void Update() override;

private:
    platform::Vector3 rest_;
    float period_ = 1;
    bool started_ = false;
};
HF_TYPE(ShakeTheObject, "Survival.Locations.ShakeTheObject", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ShakeTheObject, target, amplitude, period)

} // namespace game
