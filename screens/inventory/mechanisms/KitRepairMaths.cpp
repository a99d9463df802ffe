/*
 * Computes the percent one repair returns: what remains after all losses, minus what the item
 * still has.
 */
#include "screens/inventory/mechanisms/KitRepairMaths.h"

#include <cmath>

namespace game::inventory {

std::int32_t KitRepairMaths::RestorePercent() const {
    if (maxDurability <= 0) return 0;
    // Maximum 200, wear 150, loss 10, none paid before: 100 - 10 - 0 - 25 gives 65.
    const double fraction = static_cast<double>(maxDurability - wear) / maxDurability;
    return static_cast<std::int32_t>(std::nearbyint(100.0 - lossPerRepair - repairLoss - 100.0 * fraction));
}

}  // namespace game::inventory
