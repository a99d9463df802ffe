/*
 * Runs a guarded pass over the registered tickables and keeps the list steady while they add or
 * remove entries from inside their own tick. Gone recognises both emptied slots and destroyed
 * engine objects, and Compact erases the two alike.
 */
#include "game/core/TickableList.h"

#include <algorithm>
#include <exception>
#include <string>

#include "game/core/ITickable.h"
#include "platform/runtime/Log.h"

namespace game {

void TickableList::Add(ITickable& tickable) {
    Entry entry;
    entry.tickable = &tickable;
    // Only the weak reference can tell that an engine object was destroyed; any other tickable
    // must be removed before it dies.
    if (auto* object = dynamic_cast<platform::Object*>(&tickable)) {
        entry.object = platform::WeakRef<platform::Object>(object);
        entry.isObject = true;
    }
    entries_.push_back(std::move(entry));
}

void TickableList::Remove(const ITickable& tickable) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& entry) { return entry.tickable == &tickable; });
    if (it == entries_.end()) return;
    // Erasing during a pass would shift later entries under the running index: if A at 0 removed
    // itself, B would move to 0 and be missed.
    if (ticking_)
        it->tickable = nullptr;
    else
        entries_.erase(it);
}

bool TickableList::Gone(const Entry& entry) const { return !entry.tickable || (entry.isObject && !entry.object); }

std::size_t TickableList::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [this](const Entry& entry) { return !Gone(entry); }));
}

void TickableList::TickAll(std::int64_t now) {
    ticking_ = true;
    // The size is read again each time: a tickable added by an earlier one is ticked too.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (Gone(entries_[i])) continue;
        // Copied out because an Add inside Tick may reallocate entries_.
        ITickable* tickable = entries_[i].tickable;
        try {
            tickable->Tick(now);
        } catch (const std::exception& error) {
            platform::Log::Error(std::string("[GameCore] A tickable failed: ") + error.what());
        } catch (...) {
            platform::Log::Error("[GameCore] A tickable failed with an unknown error");
        }
    }
    ticking_ = false;
    Compact();
}

void TickableList::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [this](const Entry& entry) { return Gone(entry); }),
                   entries_.end());
}

} // namespace game
