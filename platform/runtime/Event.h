#pragma once
// A list of listeners called in the order they were added.
//
// Listeners are Delegates (weak target + method; Remove matches on both) or
// lambdas added with Connect, which hands back a Connection that removes the
// lambda when it ends. Add, Remove and Connect are thread-safe.
//
// Invoke calls a snapshot taken when it begins, so listeners added or removed
// during a call take part from the next call on. Two kinds of listener are
// skipped even inside a running call, because calling them would reach freed
// state: delegates whose target has died and lambdas whose Connection has ended.
// Dead delegates are pruned from the list. A listener may destroy the event it
// is called from; the call then ends without touching the event again.
//
// What a throwing listener does depends on the policy the owner chose:
//   Propagate       skip the rest and rethrow to the caller of Invoke
//   LogAndStop      log the exception, skip the rest
//   LogAndContinue  log the exception, call the rest

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/runtime/Delegate.h"
#include "platform/runtime/Log.h"

namespace platform {

enum class EventErrorPolicy { Propagate, LogAndStop, LogAndContinue };

// Ends a lambda listener's subscription when it goes out of scope. Move-only;
// default-constructed it holds nothing. Outliving the event is harmless.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<std::atomic<bool>> connected) : connected_(std::move(connected)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            connected_ = std::move(other.connected_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (connected_) connected_->store(false, std::memory_order_release);
        connected_.reset();
    }
    bool Connected() const { return connected_ && connected_->load(std::memory_order_acquire); }
    // Gives up ownership: the listener stays until the event is destroyed.
    void Release() { connected_.reset(); }

private:
    std::shared_ptr<std::atomic<bool>> connected_;
};

namespace detail {
// Logs a listener's exception; a non-standard exception is logged by kind.
void LogListenerException(std::exception_ptr error, const Object* context);
}  // namespace detail

template <class... Args>
class Event {
public:
    using DelegateType = Delegate<void(Args...)>;

    explicit Event(EventErrorPolicy policy = EventErrorPolicy::Propagate) : policy_(policy) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { alive_->store(false, std::memory_order_release); }

    EventErrorPolicy Policy() const { return policy_; }

    // The same delegate may be added more than once; it is then called as often.
    void Add(DelegateType listener) {
        if (!listener.IsSet()) throw ArgumentError("Listener is not set");
        Edit([&](List& list) { list.push_back(Listener{std::move(listener), nullptr, nullptr}); });
    }

    // Removes the most recently added equal delegate; false when there is none.
    bool Remove(const DelegateType& listener) {
        bool removed = false;
        Edit([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (!it->lambda && it->delegate == listener) {
                    list.erase(std::next(it).base());
                    removed = true;
                    return;
                }
            }
        });
        return removed;
    }

    // Removes every delegate bound to this target; returns how many.
    std::size_t RemoveTarget(const void* target) {
        std::size_t removed = 0;
        Edit([&](List& list) {
            removed = std::erase_if(list, [target](const Listener& l) {
                return !l.lambda && l.delegate.HasTarget() && l.delegate.TargetAddress() == target;
            });
        });
        return removed;
    }

    [[nodiscard]] Connection Connect(std::function<void(Args...)> listener) {
        if (!listener) throw ArgumentError("Listener is not set");
        auto connected = std::make_shared<std::atomic<bool>>(true);
        auto fn = std::make_shared<const std::function<void(Args...)>>(std::move(listener));
        Edit([&](List& list) { list.push_back(Listener{DelegateType(), std::move(fn), connected}); });
        return Connection(std::move(connected));
    }

    bool Contains(const DelegateType& listener) const {
        auto list = Snapshot();
        for (const auto& l : *list)
            if (!l.lambda && l.delegate == listener) return true;
        return false;
    }

    // Listeners that would be called now.
    std::size_t Count() const {
        auto list = Snapshot();
        std::size_t count = 0;
        for (const auto& l : *list) count += l.Live() ? 1 : 0;
        return count;
    }

    void Clear() {
        Edit([](List& list) { list.clear(); });
    }

    void Invoke(Args... args) const {
        auto list = Snapshot();
        // Read before any listener runs: a listener may destroy this event.
        const auto alive = alive_;
        const EventErrorPolicy policy = policy_;
        const auto pruneIfAlive = [&] {
            if (alive->load(std::memory_order_acquire)) Prune();
        };
        bool sawDead = false;
        for (const auto& l : *list) {
            if (!l.Live()) {
                sawDead = true;
                continue;
            }
            try {
                if (l.lambda)
                    (*l.lambda)(args...);
                else
                    l.delegate(args...);
            } catch (...) {
                if (policy == EventErrorPolicy::Propagate) {
                    if (sawDead) pruneIfAlive();
                    throw;
                }
                detail::LogListenerException(std::current_exception(), l.delegate.Target());
                if (policy == EventErrorPolicy::LogAndStop) break;
            }
        }
        if (sawDead) pruneIfAlive();
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Listener {
        DelegateType delegate;
        std::shared_ptr<const std::function<void(Args...)>> lambda;
        std::shared_ptr<std::atomic<bool>> connected;

        bool Live() const {
            if (lambda) return connected->load(std::memory_order_acquire);
            return delegate.IsAlive();
        }
    };
    using List = std::vector<Listener>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex_);
        return listeners_;
    }

    // Copy-on-write, so that a running Invoke keeps the list it started with.
    template <class F>
    void Edit(F&& change) const {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>();
        next->reserve(listeners_->size() + 1);
        for (const auto& l : *listeners_)
            if (l.Live()) next->push_back(l);
        change(*next);
        listeners_ = std::move(next);
    }

    void Prune() const {
        Edit([](List&) {});
    }

    EventErrorPolicy policy_;
    // Shared with running calls, which outlive the event when a listener destroys it.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    mutable std::mutex mutex_;
    mutable std::shared_ptr<const List> listeners_ = std::make_shared<const List>();
};

}  // namespace platform
