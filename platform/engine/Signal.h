#pragma once
// A list of callbacks raised together, for simple notifications that nobody
// unsubscribes from by target (the engine's own use Event from the runtime).
//
// Invoke calls a snapshot in add order, so adds and removes made during a call
// apply from the next one. A callback that throws is logged and the rest run.

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/Log.h"

namespace platform {

template <class... A>
class Signal {
public:
    using Callback = std::function<void(A...)>;

    // Returns an id for Remove.
    int Add(Callback callback) {
        entries_.push_back(Entry{++lastId_, std::make_shared<Callback>(std::move(callback))});
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(A... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            try {
                (*e.callback)(args...);
            } catch (const std::exception& error) {
                Log::Exception(error);
            }
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Callback> callback;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace platform
