#include "platform/engine/detail/OrderedList.h"

#include <cstdlib>

#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace platform::detail {

bool OrderedList::Before(const Behaviour* a, const Behaviour* b) {
    if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
    return a->firstEnableSeq_ < b->firstEnableSeq_;
}

bool OrderedList::Runs(const Behaviour& b) {
    return b.enabled_ && b.gameObject_->ActiveInHierarchy() && !b.destroyFlagged_;
}

void OrderedList::CheckFlag(const Entry& entry) {
    if (entry.Member() && entry.Calls() != Runs(*entry.Member())) {
        Log::Error("[Engine] update list flag is stale", entry.Member());
        std::abort();
    }
}

void OrderedList::Insert(Behaviour* b) {
    if (walking_ > 0) {
        deferred_.push_back(b);
        return;
    }
    if (holes_) Settle();
    Entry entry{b, Runs(*b)};
    // Members mostly arrive in order, so the common case appends.
    if (items_.empty() || !Before(b, items_.back().Member())) {
        b->listSlots_[slot_] = static_cast<std::uint32_t>(items_.size());
        items_.push_back(entry);
        return;
    }
    auto at = std::upper_bound(items_.begin(), items_.end(), b,
                               [](const Behaviour* x, const Entry& e) { return Before(x, e.Member()); });
    std::size_t index = static_cast<std::size_t>(at - items_.begin());
    items_.insert(at, entry);
    Renumber(index);
}

void OrderedList::Refresh(const Behaviour& b) {
    std::uint32_t index = b.listSlots_[slot_];
    if (index != kNone) items_[index].SetCalls(Runs(b));
}

void OrderedList::DropDying() {
    for (auto& entry : items_)
        if (entry.Member() && entry.Member()->dying_) {
            entry.Member()->listSlots_[slot_] = kNone;
            entry = Entry{nullptr, false};
            holes_ = true;
        }
    std::erase_if(deferred_, [](Behaviour* b) { return b->dying_; });
    if (walking_ == 0) Settle();
}

void OrderedList::Clear() {
    for (auto& entry : items_)
        if (entry.Member()) entry.Member()->listSlots_[slot_] = kNone;
    items_.clear();
    deferred_.clear();
    holes_ = false;
}

void OrderedList::Renumber(std::size_t from) {
    for (std::size_t i = from; i < items_.size(); ++i)
        items_[i].Member()->listSlots_[slot_] = static_cast<std::uint32_t>(i);
}

void OrderedList::Settle() {
    if (holes_) {
        auto first = std::find_if(items_.begin(), items_.end(), [](const Entry& e) { return !e.Member(); });
        std::size_t from = static_cast<std::size_t>(first - items_.begin());
        items_.erase(std::remove_if(first, items_.end(), [](const Entry& e) { return !e.Member(); }), items_.end());
        Renumber(from);
        holes_ = false;
    }
    if (!deferred_.empty()) {
        auto pending = std::move(deferred_);
        deferred_.clear();
        for (Behaviour* b : pending) Insert(b);
    }
}

}  // namespace platform::detail
