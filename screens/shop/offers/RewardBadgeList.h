#pragma once
// A row of reward badges that never holds more than maxCount cells: when the
// entries do not fit, the last cell is an overflow badge with "+" and the
// number of entries it stands for (maximum 3 with 4 entries: two badges and
// "+2"; with 5: two badges and "+3").

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/shop/offers/RewardBadgeCell.h"
#include "screens/shop/offers/RewardBadgeEntry.h"

namespace game::shop {

class RewardBadgeList : public platform::Behaviour {
    HF_TYPE_BODY(RewardBadgeList)
public:
    platform::WeakRef<RewardBadgeCell> cellTemplate;
    platform::WeakRef<RewardBadgeCell> overflowTemplate;

    virtual void Setup(std::vector<RewardBadgeEntry> entries, std::int32_t maxCount);
    // Replaces the cells with the entries' badges.
    void Build();

    const std::vector<platform::WeakRef<RewardBadgeCell>>& Cells() const { return cells_; }

private:
    void Clear();
    RewardBadgeCell* Add(const platform::WeakRef<RewardBadgeCell>& original);

    std::vector<RewardBadgeEntry> entries_;
    std::int32_t maxCount_ = 0;
    std::vector<platform::WeakRef<RewardBadgeCell>> cells_;
};
HF_TYPE(RewardBadgeList, "Survival.Offers.RewardBadgeList", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RewardBadgeList, cellTemplate, overflowTemplate)

}  // namespace game::shop
