#pragma once
// The base of the creatures and bots that can lie on a location as a corpse
// with loot: the loot object (inactive while the character lives), the ragdoll,
// the localised kind name, and the restore of a saved corpse.

#include <string>

#include "game/player/BaseCharacterController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AnimatorController;
}

namespace game {

class MapMarker;
class MiniMapMarker;
class RagdollDie;

class NpcCharacterBase : public BaseCharacterController {
    HF_TYPE_BODY(NpcCharacterBase)
public:
    platform::WeakRef<platform::GameObject> lootObject;
    platform::WeakRef<RagdollDie> ragdoll;

    // "NPCs/" + EnemyId translated, or EnemyId without a translation.
    const std::string& CharacterName() const override;
    // A saved corpse placed back: no events, no rewards.
    virtual void RestoreAsCorpse() = 0;

protected:
    void Awake() override;
    void OnStarted() override;

    // A saved corpse laid down at once: still and untagged, its loot open, its
    // body down (the ragdoll settled, else the corpse animation), its
    // navigation off and its markers gone. Each kind adds what it owns.
    void LayRestoredCorpse(platform::AnimatorController* corpseController, MapMarker* marker, MiniMapMarker* miniMap);

private:
    mutable std::string localisedName_;
};
HF_TYPE(NpcCharacterBase, "Survival.Characters.NpcCharacterBase", HF_BASES(BaseCharacterController),
        .module = "Game", .creatable = false)
HF_RECORD_DERIVED(NpcCharacterBase, BaseCharacterController, lootObject, ragdoll)

} // namespace game
