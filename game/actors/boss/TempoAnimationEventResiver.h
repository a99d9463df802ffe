#pragma once
// On a boss's animated body: takes the clips' "Hit", "SlamPerformed" and
// "SpecialCompleted" events, which the boss's own logic does not need from
// this object, and does nothing with them.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TempoAnimationEventResiver : public platform::Behaviour {
    HF_TYPE_BODY(TempoAnimationEventResiver)
public:
    void Hit() {}
    void SlamPerformed() {}
    void SpecialCompleted() {}

    static void RegisterMessages();
};
HF_TYPE(TempoAnimationEventResiver, "Survival.Enemies.TempoAnimationEventResiver", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(TempoAnimationEventResiver)

} // namespace game
