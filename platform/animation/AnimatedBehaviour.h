#pragma once
// Base of the components the animation phase drives (animators, legacy
// animations, directors, particle systems): while enabled on an active object
// they are on the engine's AnimationSystem and get Animate once per frame.
// Derived types that override OnEnable or OnDisable call these first.

#include "platform/engine/Behaviour.h"

namespace platform {

struct AnimationFrame {
    float deltaTime = 0;          // scaled seconds
    float unscaledDeltaTime = 0;  // real frame seconds
};

class AnimatedBehaviour : public Behaviour {
    HF_TYPE_BODY(AnimatedBehaviour)
public:
    void OnEnable() override;
    void OnDisable() override;

    // Phase A, once per frame while enabled and active.
    virtual void Animate(const AnimationFrame& frame) = 0;
};

HF_TYPE(AnimatedBehaviour, "Platform.Animation.AnimatedBehaviour", HF_BASES(Behaviour), .module = "Platform")

}  // namespace platform
