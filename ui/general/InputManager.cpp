/*
 * Keeps the stacks that decide which object may receive input and tells listeners when a limit
 * changes. Pushes and removals prune dead entries silently and then decide on their own event,
 * while Top and Count prune and report, so even a plain query can call listeners. The static calls
 * reach both stacks through the engine state, which makes them on first access.
 */
#include "ui/general/InputManager.h"

#include <algorithm>

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "ui/general/EngineState.h"

namespace game::general {

void InputLimitStack::LimitTo(platform::GameObject* obj) {
    Prune();
    limits_.emplace_back(obj);
    Raise(true);
}

// With [A, B, A], removing A leaves [B, A]: the top is still A, so true is raised. With [A, B],
// removing B exposes A and raises nothing. An object that is not on a non-empty stack counts as an
// unchanged top and raises true.
void InputLimitStack::Remove(platform::GameObject* obj) {
    // Pruned first so that the Top calls below find nothing to drop and raise no extra event.
    Prune();
    const platform::GameObject* previousTop = Top();
    auto it = std::find_if(limits_.begin(), limits_.end(),
                           [&](const platform::WeakRef<platform::GameObject>& entry) { return entry.Get() == obj; });
    if (it != limits_.end()) limits_.erase(it);
    if (limits_.empty()) {
        Raise(false);
    } else if (Top() == previousTop) {
        Raise(true);
    }
}

void InputLimitStack::Clear() {
    limits_.clear();
    Raise(false);
}

platform::GameObject* InputLimitStack::Top() {
    PruneAndReport();
    return limits_.empty() ? nullptr : limits_.back().Get();
}

bool InputLimitStack::IsTop(platform::GameObject* obj) { return Top() == obj; }

bool InputLimitStack::IsAllowedFor(platform::GameObject* obj) { return InputManager::IsInputAllowedFor(obj, Top()); }

std::size_t InputLimitStack::Count() {
    PruneAndReport();
    return limits_.size();
}

bool InputLimitStack::Prune() {
    const auto before = limits_.size();
    std::erase_if(limits_, [](const platform::WeakRef<platform::GameObject>& entry) {
        return platform::IsDestroyed(entry.Get());
    });
    return limits_.size() != before;
}

void InputLimitStack::PruneAndReport() {
    if (Prune()) Raise(!limits_.empty());
}

void InputLimitStack::Raise(bool limited) { changed_.Invoke(limited); }

bool InputManager::IsInputAllowedFor(const platform::GameObject* obj, const platform::GameObject* limitObject) {
    if (platform::IsDestroyed(obj) || !obj->ActiveInHierarchy()) return false;
    if (platform::IsDestroyed(limitObject) || limitObject == obj) return true;
    // Descendants of the limit pass; its parents and siblings are refused.
    return obj->GetTransform().IsChildOf(limitObject->GetTransform());
}

namespace {
struct InputStacks {
    InputLimitStack ui;
    InputLimitStack player;
};
}  // namespace

InputLimitStack& InputManager::Ui() { return EngineState<InputStacks>().ui; }

InputLimitStack& InputManager::Player() { return EngineState<InputStacks>().player; }

// Listeners leave without making the stacks (a player destroyed at teardown).
void InputManager::RemoveUiInputLimitChanged(const InputLimitStack::Listener& l) {
    if (InputStacks* stacks = FindEngineState<InputStacks>()) stacks->ui.RemoveListener(l);
}

void InputManager::RemovePlayerInputLimitChanged(const InputLimitStack::Listener& l) {
    if (InputStacks* stacks = FindEngineState<InputStacks>()) stacks->player.RemoveListener(l);
}

}  // namespace game::general
