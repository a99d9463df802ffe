#pragma once
// The arithmetic of a repair kit: every repair costs the item part of its
// maximum durability for good, so an item can be repaired only while that
// lasting loss stays below 100 and its wear is deeper than what the repair
// would give back. All integer steps truncate, as the saved values are integers.

#include <cstdint>

namespace game::inventory {

struct KitRepairMaths {
    // max, wear (0 = new) and the repair loss already paid, all as the item holds them.
    std::int32_t maxDurability = 100;
    std::int32_t wear = 0;
    std::int32_t repairLoss = 0;
    std::int32_t lossPerRepair = 10;

    // The durability the item keeps after one more repair.
    std::int32_t TargetDurability() const { return (100 - lossPerRepair - repairLoss) * maxDurability / 100; }
    bool IsRepairable() const {
        if (maxDurability <= 0) return false;
        if (repairLoss + lossPerRepair > 99) return false;
        return maxDurability - wear < TargetDurability();
    }
    // The wear left after the repair: the new lasting loss taken off the maximum.
    std::int32_t WearAfterRepair() const {
        const std::int32_t loss = repairLoss + lossPerRepair;
        return maxDurability - (100 - loss) * maxDurability / 100;
    }
    // The percent the repair gives back, rounded half to even.
    std::int32_t RestorePercent() const;
    // The lasting loss in percent once repaired.
    std::int32_t LosePercent() const { return repairLoss + lossPerRepair; }
};

}  // namespace game::inventory
