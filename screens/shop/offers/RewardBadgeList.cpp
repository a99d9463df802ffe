/*
 * Turns reward entries into badge cells under its own object. Setup stores the entries and the
 * limit, then calls Build. Build destroys the previous cells before making new ones, so running it
 * again does not pile up badges.
 */
#include "screens/shop/offers/RewardBadgeList.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"

namespace game::shop {

void RewardBadgeList::Setup(std::vector<RewardBadgeEntry> entries, std::int32_t maxCount) {
    entries_ = std::move(entries);
    maxCount_ = maxCount;
    Build();
}

void RewardBadgeList::Clear() {
    for (const auto& cell : cells_)
        if (RewardBadgeCell* made = cell.Get()) platform::Destroy(made->GetGameObject());
    cells_.clear();
}

RewardBadgeCell* RewardBadgeList::Add(const platform::WeakRef<RewardBadgeCell>& original) {
    const RewardBadgeCell* from = original.Get();
    if (!from) return nullptr;
    RewardBadgeCell& cell = platform::Instantiate(*from, &GetGameObject().GetTransform());
    // A copy takes over the active state of its template, which may itself be kept inactive.
    cell.GetGameObject().SetActive(true);
    cells_.emplace_back(&cell);
    return &cell;
}

void RewardBadgeList::Build() {
    Clear();
    const auto count = static_cast<std::int32_t>(entries_.size());
    for (std::int32_t number = 1; number <= count; ++number) {
        // The last place of a list that does not fit holds every entry not shown.
        if (number == maxCount_ && number < count) {
            // With a maximum of 4 and 6 entries, places 1 to 3 get badges and place 4 shows 6 - 4
            // + 1 = 3 as "+3"; exactly 4 entries get four plain badges. A maximum of zero or less
            // matches no place, so the entries are then not cut.
            if (RewardBadgeCell* overflow = Add(overflowTemplate)) overflow->SetOverflow(count - maxCount_ + 1);
            return;
        }
        const RewardBadgeEntry& entry = entries_[static_cast<std::size_t>(number - 1)];
        if (RewardBadgeCell* cell = Add(cellTemplate)) cell->Set(entry.Sprite(), entry.Quantity());
    }
}

}  // namespace game::shop
