#pragma once
// A finite-state machine over states identified by TStateId. The machine shares
// ownership of its states, so a removed state that is still current (or
// previous) stays valid until the machine leaves it.
//
// ChangeState: the current state becomes the previous one and is told Exit; the
// new one becomes current and is told Enter. An identifier that is not
// registered throws KeyNotFoundError("There is no State associated with that
// definition {id}") and changes nothing. OnFrame tells the current state
// Execute; the owner calls it once a frame. ResetStates forgets current and
// previous without telling them. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/codec/EnumNames.h"
#include "platform/runtime/Errors.h"

namespace framework {

template <class TOwner, class TStateId>
class MachineState {
public:
    virtual ~MachineState() = default;
    virtual TStateId StateID() const = 0;
    virtual void Enter() {}
    virtual void Execute() {}
    virtual void Exit() {}

    TOwner* Owner() const { return owner_; }
    void SetOwner(TOwner* owner) { owner_ = owner; }

private:
    TOwner* owner_ = nullptr;
};

namespace detail {
template <class TStateId>
std::string StateIdText(const TStateId& id) {
    if constexpr (platform::HasEnumNames<TStateId>) {
        if (auto name = platform::EnumNames<TStateId>::Name(id)) return std::string(*name);
        return std::to_string(static_cast<std::underlying_type_t<TStateId>>(id));
    } else if constexpr (std::is_enum_v<TStateId>) {
        return std::to_string(static_cast<std::underlying_type_t<TStateId>>(id));
    } else if constexpr (std::is_arithmetic_v<TStateId>) {
        return std::to_string(id);
    } else {
        return std::string(id);
    }
}
} // namespace detail

template <class TOwner, class TStateId>
class StateMachine {
public:
    using State = MachineState<TOwner, TStateId>;

    explicit StateMachine(TOwner* owner) : owner_(owner) {}

    void ResetStates() {
        current_.reset();
        previous_.reset();
    }

    void OnFrame() {
        if (current_) current_->Execute();
    }

    State* CurrentState() const { return current_.get(); }
    State* PreviousState() const { return previous_.get(); }

    void ChangeState(std::shared_ptr<State> state) {
        previous_ = current_;
        if (current_) current_->Exit();
        current_ = std::move(state);
        if (current_) current_->Enter();
    }

    void ChangeState(const TStateId& id) {
        auto it = states_.find(id);
        if (it == states_.end())
            throw platform::KeyNotFoundError("There is no State associated with that definition " +
                                             detail::StateIdText(id));
        ChangeState(it->second);
    }

    void RevertToPreviousState() {
        if (previous_) ChangeState(previous_);
    }

    // Gives the state this machine's owner and registers it under its StateID.
    // An identifier already registered throws ArgumentError.
    State& AddState(std::shared_ptr<State> state) {
        const TStateId id = state->StateID();
        if (states_.count(id))
            throw platform::ArgumentError("A state with the same identifier is already registered: " +
                                          detail::StateIdText(id));
        state->SetOwner(owner_);
        return *states_.emplace(id, std::move(state)).first->second;
    }

    void RemoveState(const State& state) { states_.erase(state.StateID()); }

private:
    TOwner* owner_;
    std::shared_ptr<State> current_;
    std::shared_ptr<State> previous_;
    std::map<TStateId, std::shared_ptr<State>> states_;
};

} // namespace framework
