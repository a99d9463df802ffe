#include "game/actors/spawning/TieredMob.h"

#include "game/actors/spawning/MobTierController.h"
#include "ui/general/UiControllersLocator.h"

namespace game {

void TieredMob::ApplyTier() {
    if (MobTierController* tiers = general::UiControllersLocator::TierController()) tiers->Add(*this);
}

} // namespace game
