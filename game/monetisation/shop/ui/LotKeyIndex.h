#pragma once
// The key bookkeeping the lot cell binders share: keys handed out by an index
// allocator, the keys of each lot, and one subscription to each bound lot's
// Changed event, kept while the lot has a bound cell. A change thus reaches
// only the cells of its own lot, and a released key hears nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "platform/runtime/Event.h"
#include "ui/utility/IndexAllocator.h"

namespace game {

class LotEntity;

class LotKeyIndex {
public:
    using ChangeHandler = std::function<void(LotEntity&)>;

    explicit LotKeyIndex(ChangeHandler onChanged = {}) : onChanged_(std::move(onChanged)) {}

    // A fresh key filed under the lot; with a change handler the lot's Changed is heard.
    int Add(LotEntity& lot);
    // Files a taken key under a lot id without listening.
    void File(int key, std::int32_t lotId) { keys_[lotId].insert(key); }
    // Takes the key out of its lot's set (dropping the lot's subscription with the
    // last key) and releases it.
    void Remove(int key, std::int32_t lotId);
    void Release(int key) { allocator_.Release(key); }
    int Acquire() { return allocator_.Acquire(); }

    // The keys of a lot, in key order; empty for a lot without cells.
    const std::set<int>& KeysOf(std::int32_t lotId) const;
    std::size_t ListenedLots() const { return changed_.size(); }

private:
    ChangeHandler onChanged_;
    utility::IndexAllocator allocator_;
    std::map<std::int32_t, std::set<int>> keys_;
    std::map<std::int32_t, platform::Connection> changed_;
};

}  // namespace game
