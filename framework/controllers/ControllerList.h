#pragma once
// An ordered list of controllers that never reaches a destroyed one.
//
// Each entry keeps a weak handle on the controller's object next to its
// address: a controller destroyed elsewhere (a scene controller whose component
// went, a plain controller freed by its owner) reads as gone, is skipped by
// every read and dropped at the next change. Addresses are compared only among
// live entries, so a new controller at a freed one's address is a new entry.
//
// Main thread only.

#include <cstddef>
#include <span>
#include <vector>

#include "framework/controllers/IController.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

class ControllerList {
public:
    // Appends the controller unless it is listed (and alive) already.
    // Returns whether it was added.
    bool AddUnique(IController& controller);
    // Replaces the list with the array, in its order, repeats kept. Every
    // controller given must be alive.
    void Assign(std::span<IController* const> controllers);
    // Drops the live entries of that controller; whether there were any.
    bool Remove(const IController& controller);

    bool Contains(const IController& controller) const;
    // The live controllers, in order.
    std::vector<IController*> Live() const;
    // How many entries it holds, dead ones not yet dropped included.
    std::size_t EntryCount() const { return entries_.size(); }

    // Calls visit(controller) for each live controller, in order. Liveness is
    // checked right before each visit, so one that an earlier visit destroyed
    // is skipped.
    template <class F>
    void ForEachLive(F&& visit) const {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].alive) visit(entries_[i].controller);
    }

private:
    struct Entry {
        IController* controller;
        platform::WeakRef<platform::Object> alive;
    };

    void DropDead();

    std::vector<Entry> entries_;
};

} // namespace framework
