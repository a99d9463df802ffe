#pragma once
// What a receiver of a model's attack clip answers: the blow lands ("Hit")
// and the attack is over ("AttackCompleted"). Models whose clips strike
// derive their receiver from it.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class AttackEventReceiver : public platform::Behaviour {
    HF_TYPE_BODY(AttackEventReceiver)
public:
    virtual void AttackCompleted() = 0;
    virtual void Hit() = 0;
};
HF_TYPE(AttackEventReceiver, "Survival.Characters.AttackEventReceiver", HF_BASES(platform::Behaviour),
        .module = "Game", .creatable = false)

} // namespace game
