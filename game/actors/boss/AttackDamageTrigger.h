#pragma once
// The damage part of a ground explosion: each time its object comes on it
// waits its delay and then hurts the player once if the player stands inside
// its trigger volume.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class AttackDamageTrigger : public platform::Behaviour {
    HF_TYPE_BODY(AttackDamageTrigger)
public:
    static constexpr const char* kSource = "Explosive";

    std::int32_t Damage = 30;
    float delay = 0.75f;

    bool PlayerInside() const { return playerInside_; }

protected:
    void OnEnable() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    platform::Routine ApplyDamage();
    bool playerInside_ = false;
};
HF_TYPE(AttackDamageTrigger, "Survival.Enemies.AttackDamageTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(AttackDamageTrigger, Damage, delay)

} // namespace game
