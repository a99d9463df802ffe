#pragma once
// Which scene objects may receive input while a window or a trigger holds the
// player's attention. Two independent stacks of limiting objects, one for
// interface input and one for the player's own controls; the top of a stack is
// the current limit, and an object may receive input when it is that limit or
// lies below it in the hierarchy.
//
// The stacks hold their objects weakly. A destroyed object leaves the stack at
// the next push, query or removal, and the change event then tells the state
// that results: a stack that pruning empties raises false, so a limit whose
// owner died never keeps the player's controls off.

#include <vector>

#include "ui/general/ManagerBase.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::general {

// One stack of limiting objects and its change event.
class InputLimitStack {
public:
    using Listener = platform::Delegate<void(bool)>;

    // Appends obj (an object may be pushed more than once); raises true.
    void LimitTo(platform::GameObject* obj);
    // Removes the first occurrence: false when the stack is then empty, true
    // when the top did not change, nothing when the top was removed and others remain.
    void Remove(platform::GameObject* obj);
    // Empties the stack; raises false.
    void Clear();
    platform::GameObject* Top();
    bool IsTop(platform::GameObject* obj);
    bool IsAllowedFor(platform::GameObject* obj);
    std::size_t Count();

    void AddListener(Listener listener) { changed_.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { changed_.Remove(listener); }

private:
    // Drops destroyed entries; true when any was dropped.
    bool Prune();
    // Pruning that changed the stack reports the resulting state.
    void PruneAndReport();
    void Raise(bool limited);

    std::vector<platform::WeakRef<platform::GameObject>> limits_;
    platform::Event<bool> changed_{platform::EventErrorPolicy::LogAndContinue};
};

class InputManager : public ManagerBase<InputManager> {
    HF_TYPE_BODY(InputManager)
public:
    static void LimitUiInputTo(platform::GameObject* obj) { Ui().LimitTo(obj); }
    static void RemoveUiInputLimit(platform::GameObject* obj) { Ui().Remove(obj); }
    // The argument is not used; the whole stack is emptied.
    static void ClearUiInputLimits(platform::GameObject* = nullptr) { Ui().Clear(); }
    static platform::GameObject* TopUiInputLimit() { return Ui().Top(); }
    static bool IsTopUiInputLimit(platform::GameObject* obj) { return Ui().IsTop(obj); }
    static bool IsUiInputAllowedFor(platform::GameObject* obj) { return Ui().IsAllowedFor(obj); }
    static void AddUiInputLimitChanged(InputLimitStack::Listener l) { Ui().AddListener(std::move(l)); }
    static void RemoveUiInputLimitChanged(const InputLimitStack::Listener& l);

    static void LimitPlayerInputTo(platform::GameObject* obj) { Player().LimitTo(obj); }
    static void RemovePlayerInputLimit(platform::GameObject* obj) { Player().Remove(obj); }
    static void ClearPlayerInputLimits(platform::GameObject* = nullptr) { Player().Clear(); }
    static platform::GameObject* TopPlayerInputLimit() { return Player().Top(); }
    static bool IsTopPlayerInputLimit(platform::GameObject* obj) { return Player().IsTop(obj); }
    static bool IsPlayerInputAllowedFor(platform::GameObject* obj) { return Player().IsAllowedFor(obj); }
    static void AddPlayerInputLimitChanged(InputLimitStack::Listener l) { Player().AddListener(std::move(l)); }
    static void RemovePlayerInputLimitChanged(const InputLimitStack::Listener& l);

    // False for null or an object inactive in the hierarchy; true without a
    // limit or for the limit itself; else whether obj lies below the limit.
    static bool IsInputAllowedFor(const platform::GameObject* obj, const platform::GameObject* limitObject);

    // The two stacks survive scene changes (they live in the engine's state holder).
    static InputLimitStack& Ui();
    static InputLimitStack& Player();
};
HF_TYPE(InputManager, "Tessary.General.InputManager", HF_BASES(platform::Behaviour))

}  // namespace game::general
