#pragma once
// The behaviours one per-frame callback goes to, ordered by execution order and
// then by first enable. Removal leaves a hole so that a list can lose members
// while it is being walked; holes are closed when no walk is running.
//
// Each entry keeps, beside the behaviour, whether it is to be called now
// (enabled, its object active in the hierarchy, not flagged for destruction).
// The world refreshes that flag whenever one of those changes, so a frame's walk
// reads one contiguous array and touches only the behaviours it calls.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace platform::detail {

class OrderedList {
public:
    // Which of a behaviour's list positions this list keeps (one per list).
    explicit OrderedList(std::size_t slot) : slot_(slot) {}

    void Insert(Behaviour* b);
    // Nulls every member whose destruction has begun.
    void DropDying();
    // Re-reads whether the member b is to be called; nothing when b is not one.
    void Refresh(const Behaviour& b);
    template <class F>
    void ForEach(F&& call) {
        ++walking_;
        // Members only change in place during a walk (insertions wait), so the
        // array stays where it is; a callback may clear later flags.
        for (std::size_t i = 0; i < items_.size(); ++i) {
#ifndef NDEBUG
            CheckFlag(items_[i]);
#endif
            const Entry entry = items_[i];
            if (entry.Calls()) call(*entry.Member());
        }
        --walking_;
        if (walking_ == 0) Settle();
    }
    std::size_t Size() const { return items_.size(); }
    void Clear();

    // Whether the world would call b now.
    static bool Runs(const Behaviour& b);

private:
    // A member (null: a hole) and whether it is called, in one word as in a
    // plain array of pointers: behaviours are aligned, so the address's lowest
    // bit is free.
    class Entry {
    public:
        Entry(Behaviour* b, bool runs) : bits_(reinterpret_cast<std::uintptr_t>(b) | (runs ? 1u : 0u)) {}
        Behaviour* Member() const { return reinterpret_cast<Behaviour*>(bits_ & ~kRunsBit); }
        bool Calls() const { return (bits_ & kRunsBit) != 0; }
        void SetCalls(bool runs) { bits_ = (bits_ & ~kRunsBit) | (runs ? kRunsBit : 0u); }

    private:
        static constexpr std::uintptr_t kRunsBit = 1;
        std::uintptr_t bits_;
    };
    static_assert(alignof(Behaviour) > 1);
    static constexpr std::uint32_t kNone = Component::kNotListed;

    void Settle();
    void Renumber(std::size_t from);
    static bool Before(const Behaviour* a, const Behaviour* b);
    // Debug builds confirm that the kept flag agrees with the behaviour.
    static void CheckFlag(const Entry& entry);

    std::size_t slot_;
    std::vector<Entry> items_;
    std::vector<Behaviour*> deferred_;  // inserted during a walk
    int walking_ = 0;
    bool holes_ = false;
};

}  // namespace platform::detail
