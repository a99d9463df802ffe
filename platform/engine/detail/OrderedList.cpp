#include "platform/engine/detail/OrderedList.h"

namespace platform::detail {

bool OrderedList::Before(const Behaviour* a, const Behaviour* b) {
    if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
    return a->firstEnableSeq_ < b->firstEnableSeq_;
}

void OrderedList::Insert(Behaviour* b) {
    if (walking_ > 0) {
        deferred_.push_back(b);
        return;
    }
    if (holes_) Settle();
    // Members mostly arrive in order, so the common case appends.
    if (items_.empty() || !Before(b, items_.back())) {
        items_.push_back(b);
        return;
    }
    items_.insert(std::upper_bound(items_.begin(), items_.end(), b, Before), b);
}

void OrderedList::DropDying() {
    for (auto& b : items_)
        if (b && b->dying_) {
            b = nullptr;
            holes_ = true;
        }
    std::erase_if(deferred_, [](Behaviour* b) { return b->dying_; });
    if (walking_ == 0) Settle();
}

void OrderedList::Settle() {
    if (holes_) {
        std::erase(items_, nullptr);
        holes_ = false;
    }
    if (!deferred_.empty()) {
        auto pending = std::move(deferred_);
        deferred_.clear();
        for (Behaviour* b : pending) Insert(b);
    }
}

}  // namespace platform::detail
