#pragma once
// The behaviours one per-frame callback goes to, ordered by execution order and
// then by first enable. Removal leaves a hole (a null) so that a list can lose
// members while it is being walked; holes are closed when no walk is running.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace platform::detail {

class OrderedList {
public:
    void Insert(Behaviour* b);
    // Nulls every member whose destruction has begun.
    void DropDying();
    template <class F>
    void ForEach(F&& call) {
        ++walking_;
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (Behaviour* b = items_[i]) call(*b);
        --walking_;
        if (walking_ == 0) Settle();
    }
    std::size_t Size() const { return items_.size(); }
    void Clear() {
        items_.clear();
        deferred_.clear();
        holes_ = false;
    }

private:
    void Settle();
    static bool Before(const Behaviour* a, const Behaviour* b);

    std::vector<Behaviour*> items_;
    std::vector<Behaviour*> deferred_;  // inserted during a walk
    int walking_ = 0;
    bool holes_ = false;
};

}  // namespace platform::detail
