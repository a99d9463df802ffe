#pragma once
// What a station shows while it works. The station binds the effect to its id
// (SetUniqueId) and hands it a snapshot of its crafting (SetState); the effect
// works out from the snapshot and the clock whether crafting still goes on and
// how much is done, so it needs no crafting rules. The snapshot is stored as
// XML under "CraftingEffect_" + the id: after a restart the effect shows the
// stored picture before the station speaks.
//
// CraftingEffectController refreshes every bound effect, one a frame; each kind
// draws itself in Refresh. Counts are unsigned 32-bit, as the snapshot's are.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/crafting/effects/AudioCraftingEffect.h"
#include "game/crafting/effects/CraftingEffectState.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class CraftingEffect : public platform::Behaviour {
    HF_TYPE_BODY(CraftingEffect)
public:
    static constexpr const char* kKeyPrefix = "CraftingEffect_";

    // The sound companion; scene content links it.
    platform::WeakRef<AudioCraftingEffect> audio;
    // Test seam: whole seconds on the game's trusted clock (INT32_MIN: no reading).
    std::function<std::int32_t()> clock;

    const std::string& UniqueId() const { return uniqueId_; }
    std::string StorageKey() const { return kKeyPrefix + uniqueId_; }

    // Rebinding deletes the snapshot stored under the earlier id; an empty id
    // keeps the earlier binding. A bound effect is in the controller's registry.
    void SetUniqueId(const std::string& id);
    // Stores the snapshot (when bound) and shows it from the next refresh.
    void SetState(std::optional<CraftingEffectState> value);
    // The snapshot, read from the store on first use; none when nothing is stored
    // or the stored text does not parse (logged with its key).
    const std::optional<CraftingEffectState>& State();
    // Forwards to the sound companion.
    void SetActive(bool active);

    virtual void Refresh() {}

    std::uint32_t ElapsedUnits();
    std::uint32_t InputUnits();
    std::uint32_t OutputRoomUnits();
    // The smaller of InputUnits and OutputRoomUnits.
    std::uint32_t LimitUnits();
    bool IsCrafting();

    // The controller's record of what its last pass showed, for its log.
    std::optional<bool> lastPassCrafting;

protected:
    std::int32_t Now() const;

private:
    std::string uniqueId_;
    std::optional<CraftingEffectState> state_;
    bool loadTried_ = false;
};
HF_TYPE(CraftingEffect, "Survival.Crafting.CraftingEffect", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CraftingEffect, audio)

} // namespace game
