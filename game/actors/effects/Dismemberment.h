#pragma once
// A creature's wounds: its severable body parts come off as its melee damage
// brings the remaining health down to their thresholds, and the parts marked
// for it when it dies. A disabled component shows nothing.

#include <vector>

#include "game/actors/effects/BodyPartSeverance.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class Dismemberment : public platform::Behaviour {
    HF_TYPE_BODY(Dismemberment)
public:
    std::vector<BodyPartSeverance> parts;

    // Severs every part now due at the remaining percentage that takenDamage
    // leaves of maxHealth (or on death when dying). The death call is
    // ShowWounds(0, 1, false, true).
    void ShowWounds(float takenDamage, float maxHealth, bool bleeding, bool dying);
    // Prepares every part's piece (at template set-up).
    void Prepare();

    // 100 - takenDamage x 100 / maxHealth; 100 when nothing was taken.
    static float RemainingPercent(float takenDamage, float maxHealth);
};
HF_TYPE(Dismemberment, "Survival.Characters.Dismemberment", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(Dismemberment, parts)

} // namespace game
