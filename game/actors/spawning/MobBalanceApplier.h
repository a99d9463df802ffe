#pragma once
// Copies a mob kind's balance row at the object's tier onto its character's
// configuration block (MaxHealth, Armor, Experience, Damage, AttackSpeed).
// Without a row the character keeps its template's values.

#include <cstdint>
#include <optional>

#include "game/actors/spawning/SpawningRows.h"
#include "game/player/BaseCharacterController.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {


class MobBalanceApplier : public platform::Behaviour {
    HF_TYPE_BODY(MobBalanceApplier)
public:
    // The mob kind's tier-1 row id.
    std::int32_t MobId = 0;
    // The character of this object; filled from the object when left empty.
    platform::WeakRef<BaseCharacterController> Character;

    // The row applied last; empty when none was found.
    const std::optional<MobBalance>& Balance() const { return balance_; }
    void Apply(const MobBalance* row);

private:
    std::optional<MobBalance> balance_;
};
HF_TYPE(MobBalanceApplier, "Survival.Mobs.MobBalanceApplier", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MobBalanceApplier, MobId, Character)

} // namespace game
