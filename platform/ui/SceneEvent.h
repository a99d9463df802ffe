#pragma once
// A UI callback list with two kinds of listener:
//   - scene-set calls, read from the scene or prefab file: a target object or
//     component, a method name resolved through the target's message table, and
//     an optional fixed argument (without one, a single bool, int, float or
//     string argument of the event is passed on);
//   - run-time listeners added in code.
// Invoke calls the scene-set ones first, then the run-time ones, from a snapshot
// taken when it starts. RemoveAllListeners removes only the run-time listeners.
// A listener's exception propagates (the event system logs it).
//
// File form of the field: [{"target": {"$ref": id, "component": type},
//                           "method": "Name", "argument": 3}, ...]
// (or {"calls": [...]}).

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/codec/Json.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MessageArg.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

struct PersistentCall {
    WeakRef<Object> target;
    std::string method;
    MessageArg argument;  // monostate: pass the event's own argument, if it has one
};

namespace detail {
// Calls one scene-set listener; a target without the method logs an error.
void InvokePersistent(const PersistentCall& call, const MessageArg& dynamicArgument);
void ReadPersistentCalls(const nlohmann::ordered_json& in, std::vector<PersistentCall>& calls, JsonReadContext& context);
void WritePersistentCalls(nlohmann::ordered_json& out, const std::vector<PersistentCall>& calls);
void RemapPersistentCalls(std::vector<PersistentCall>& calls, const ObjectRemap& remap);

// The event's own argument, for scene-set calls that have none of their own.
template <class... A>
MessageArg DynamicArgument(const A&...) {
    return MessageArg();
}
template <class T>
requires(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>)
MessageArg DynamicArgument(const T& value) {
    return MessageArg(value);
}
}  // namespace detail

template <class... A>
class SceneEvent {
public:
    using Listener = Delegate<void(A...)>;

    SceneEvent() = default;
    // A copy takes the scene-set calls only: run-time listeners belong to the
    // code that added them.
    SceneEvent(const SceneEvent& other) : persistent_(other.persistent_) {}
    SceneEvent& operator=(const SceneEvent& other) {
        persistent_ = other.persistent_;
        runtime_.clear();
        return *this;
    }

    void AddListener(Listener listener) { runtime_.push_back({std::move(listener), {}}); }
    // A function that nothing removes except RemoveAllListeners.
    void AddListener(std::function<void(A...)> function) { runtime_.push_back({{}, std::move(function)}); }
    // Removes the first run-time listener equal to listener.
    void RemoveListener(const Listener& listener) {
        for (auto it = runtime_.begin(); it != runtime_.end(); ++it)
            if (!it->function && it->delegate == listener) {
                runtime_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { runtime_.clear(); }

    void Invoke(A... args) {
        const auto persistent = persistent_;
        const auto runtime = runtime_;
        if (!persistent.empty()) {
            const MessageArg dynamic = detail::DynamicArgument<A...>(args...);
            for (const PersistentCall& call : persistent) detail::InvokePersistent(call, dynamic);
        }
        for (const RuntimeListener& l : runtime) {
            if (l.function) {
                l.function(args...);
            } else if (l.delegate.IsAlive()) {
                l.delegate(args...);
            }
        }
    }

    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    int RuntimeListenerCount() const { return static_cast<int>(runtime_.size()); }
    std::vector<PersistentCall>& PersistentCalls() { return persistent_; }
    const std::vector<PersistentCall>& PersistentCalls() const { return persistent_; }
    void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }

    // Instantiate's copy: calls aimed inside the copied subtree aim at the copy.
    void CopyRemapped(const SceneEvent& from, const ObjectRemap& remap) {
        *this = from;
        detail::RemapPersistentCalls(persistent_, remap);
    }

private:
    struct RuntimeListener {
        Listener delegate;
        std::function<void(A...)> function;
    };
    std::vector<PersistentCall> persistent_;
    std::vector<RuntimeListener> runtime_;
};

template <class... A>
struct JsonCodec<SceneEvent<A...>> {
    static void Write(nlohmann::ordered_json& out, const SceneEvent<A...>& value) {
        detail::WritePersistentCalls(out, value.PersistentCalls());
    }
    static void Read(const nlohmann::ordered_json& in, SceneEvent<A...>& value, JsonReadContext& context) {
        detail::ReadPersistentCalls(in, value.PersistentCalls(), context);
    }
};

}  // namespace platform
