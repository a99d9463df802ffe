#pragma once
// The behaviour of a creature that fights with its special attacks alone:
// each tick it starts a ready one (or keeps the running one) and otherwise
// stands idle. It never chases, never walks home and never spots the player
// by itself.

#include "game/actors/ai/MeleeEnemyAI.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class SpecialOnlyEnemyAI : public MeleeEnemyAI {
    HF_TYPE_BODY(SpecialOnlyEnemyAI)
protected:
    void UpdateBehaviour() override;
};
HF_TYPE(SpecialOnlyEnemyAI, "Survival.Enemies.SpecialOnlyEnemyAI", HF_BASES(MeleeEnemyAI), .module = "Game")

HF_RECORD_DERIVED(SpecialOnlyEnemyAI, MeleeEnemyAI)
} // namespace game
