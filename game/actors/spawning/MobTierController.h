#pragma once
// The current enemy tier, from the player's level and the tier table, and the
// step that applies a tier to a spawned or restored object: its tiered loot
// generator gets the tier's loot tables and its balance applier the mob
// kind's row at the tier.
//
// A tier table cannot leave a level without a tier (MobTierBalance refuses
// one); without a table or a level the tier is 1.

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/controllers/SceneController.h"
#include "game/actors/spawning/MobTierBalance.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TieredMob;
struct MobBalance;

class MobTierController : public framework::SceneController<MobTierBalance> {
    HF_TYPE_BODY(MobTierController)
public:
    ~MobTierController() override;

    // The player's level; the game manager's experience unless replaced.
    std::function<std::int32_t()> level;

    std::int32_t CurrentTier() const;
    void Add(TieredMob& mob);
    void ApplyTier(TieredMob& mob);
    // The mob kind's balance row at the tier, or null.
    const MobBalance* BalanceFor(std::int32_t mobId, std::int32_t tier) const;

    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;

protected:
    void OnCreated() override;

private:
    std::int32_t Level() const;
    void PublishTier();

    platform::Connection levelChanged_;
};
HF_TYPE(MobTierController, "Survival.Mobs.MobTierController", HF_BASES(framework::SceneController<MobTierBalance>),
        .module = "Game")

} // namespace game
