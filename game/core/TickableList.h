#pragma once
// The game core's ordered list of tickables, and one pass over it.
//
// A tickable may join several times (it is then ticked once per registration).
// A pass ticks in joining order with one clock reading; one joining during the
// pass is ticked in that same pass. One leaving during the pass is not ticked
// again, and no other tickable is skipped: its slot is emptied and the list is
// compacted when the pass ends. A tickable that throws is logged and the pass
// goes on. A tickable that is an engine object and is destroyed without leaving
// is dropped instead of being called.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/runtime/WeakRef.h"

namespace game {

class ITickable;

class TickableList {
public:
    void Add(ITickable& tickable);
    // Removes the first registration of the tickable; nothing when it has none.
    void Remove(const ITickable& tickable);
    void TickAll(std::int64_t now);

    bool Empty() const { return Count() == 0; }
    // Registrations, leaving ones excluded.
    std::size_t Count() const;

private:
    struct Entry {
        ITickable* tickable = nullptr;  // null once it left during a pass
        platform::WeakRef<platform::Object> object;
        bool isObject = false;
    };
    bool Gone(const Entry& entry) const;
    void Compact();

    std::vector<Entry> entries_;
    bool ticking_ = false;
};

} // namespace game
