#pragma once
// Plays a creature's two attack states and its death state by name
// ("Attack1", "Attack2", "Dead"), on the creature's animator. A controller
// without such a state leaves the animation as it is. Its presence also marks
// the creature as one the home-enemies watch counts.

#include "game/locations/root/IHomeCreature.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CreatureAttackAnimator : public platform::Behaviour, public IHomeCreature {
    HF_TYPE_BODY(CreatureAttackAnimator)
public:
    static constexpr const char* kAttack1 = "Attack1";
    static constexpr const char* kAttack2 = "Attack2";
    static constexpr const char* kDead = "Dead";

    void PlayAttack1() { PlayState(kAttack1); }
    void PlayAttack2() { PlayState(kAttack2); }
    void PlayDead() { PlayState(kDead); }

private:
    void PlayState(const char* state);
};
HF_TYPE(CreatureAttackAnimator, "Survival.Enemies.CreatureAttackAnimator", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(CreatureAttackAnimator)

} // namespace game
