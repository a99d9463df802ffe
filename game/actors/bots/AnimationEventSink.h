#pragma once
// Decorative models play the characters' clips, which send events no script
// of theirs wants: these sinks take them and do nothing. The full sink takes
// "IdleCompleted", "FootL" and "FootR"; the idle sink only "IdleCompleted".

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class AnimationEventSink : public platform::Behaviour {
    HF_TYPE_BODY(AnimationEventSink)
public:
    void IdleCompleted() {}
    void FootL() {}
    void FootR() {}
};
HF_TYPE(AnimationEventSink, "Survival.Characters.AnimationEventSink", HF_BASES(platform::Behaviour), .module = "Game")

class IdleAnimationEventSink : public platform::Behaviour {
    HF_TYPE_BODY(IdleAnimationEventSink)
public:
    void IdleCompleted() {}
};
HF_TYPE(IdleAnimationEventSink, "Survival.Characters.IdleAnimationEventSink", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
