/*
 * Keeps controllers as pairs of interface address and weak handle. Changes to single entries first
 * purge dead ones through DropDead, while reads leave them in place and skip them.
 */
#include "framework/controllers/ControllerList.h"

#include <algorithm>

namespace framework {

bool ControllerList::AddUnique(IController& controller) {
    DropDead();
    if (Contains(controller)) return false;
    entries_.push_back(Entry{&controller, platform::WeakRef<platform::Object>(&controller.AsObject())});
    return true;
}

void ControllerList::Assign(std::span<IController* const> controllers) {
    entries_.clear();
    entries_.reserve(controllers.size());
    // Null pointers are left out and repeats stay: {a, null, a} gives two entries.
    for (IController* controller : controllers)
        if (controller)
            entries_.push_back(Entry{controller, platform::WeakRef<platform::Object>(&controller->AsObject())});
}

bool ControllerList::Remove(const IController& controller) {
    DropDead();
    // Erases each match, so removing a from [a, b, a] leaves [b] and returns true.
    return std::erase_if(entries_, [&](const Entry& entry) { return entry.controller == &controller; }) != 0;
}

bool ControllerList::Contains(const IController& controller) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.alive && entry.controller == &controller; });
}

std::vector<IController*> ControllerList::Live() const {
    std::vector<IController*> out;
    out.reserve(entries_.size());
    // The result is a snapshot of raw pointers; a controller destroyed later is not taken out of
    // it.
    ForEachLive([&](IController* controller) { out.push_back(controller); });
    return out;
}

void ControllerList::DropDead() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.alive; });
}

} // namespace framework
