#include "game/locations/interactables/ItemYield.h"

#include "game/items/grants/ItemGrantService.h"

namespace game {

bool ItemYield::Deliver(std::uint32_t itemId, std::uint32_t itemCount, RewardMultiplierType mode,
                        const std::string& source) {
    ItemGrantService* grants = ItemGrantService::Instance();
    if (!grants) return false;
    if (!owed_) owed_ = grants->GrantedCount(itemCount, mode);
    if (*owed_ > 0) {
        // The bonus is in the owed count already: the rest goes unchanged.
        *owed_ -= grants->AddItems(itemId, *owed_, ItemGrantRewardType::NoMultiplierWithPremium, source);
    }
    return *owed_ == 0;
}

} // namespace game
