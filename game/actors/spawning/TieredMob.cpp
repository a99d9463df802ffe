#include "game/actors/spawning/TieredMob.h"

#include "game/actors/spawning/MobTierController.h"
#include "platform/engine/GameObject.h"
#include "ui/general/UiControllersLocator.h"

namespace game {

void TieredMob::ApplyTier() {
    if (MobTierController* tiers = general::UiControllersLocator::TierController()) tiers->Add(*this);
}

TieredMob* TieredMob::Restore(platform::GameObject& object, std::int32_t tier) {
    if (tier == -1) return nullptr;
    TieredMob* mob = object.GetComponent<TieredMob>();
    if (!mob) mob = &object.AddComponent<TieredMob>();
    mob->Tier = tier;
    mob->ApplyTier();
    return mob;
}

} // namespace game
