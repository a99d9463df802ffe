/*
 * Add and Remove are a pair: the first key of a lot opens its subscription and the last one
 * removed closes it.
 */
#include "game/monetisation/shop/ui/LotKeyIndex.h"

#include "game/monetisation/shop/LotEntity.h"

namespace game {

int LotKeyIndex::Add(LotEntity& lot) {
    const int key = allocator_.Acquire();
    keys_[lot.LotId()].insert(key);
    // Three cells of one lot take three keys but share one connection, so a change calls the
    // handler once.
    if (onChanged_ && !changed_.contains(lot.LotId()))
        changed_[lot.LotId()] = lot.Changed.Connect([this](LotEntity& changed) { onChanged_(changed); });
    return key;
}

void LotKeyIndex::Remove(int key, std::int32_t lotId) {
    if (auto found = keys_.find(lotId); found != keys_.end()) {
        found->second.erase(key);
        if (found->second.empty()) {
            keys_.erase(found);
            changed_.erase(lotId);
        }
    }
    allocator_.Release(key);
}

const std::set<int>& LotKeyIndex::KeysOf(std::int32_t lotId) const {
    // Lets an unknown lot return a reference without adding a map entry.
    static const std::set<int> kNone;
    const auto found = keys_.find(lotId);
    return found == keys_.end() ? kNone : found->second;
}

}  // namespace game
