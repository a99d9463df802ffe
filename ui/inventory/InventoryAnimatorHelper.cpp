/*
 * Turns a text into an animator state to play. Play parses it, finds the animator and either
 * starts the state directly or, when the text has parameters, hands state and numbers to the
 * DelayedPlay routine. PlayMessage is the entry for scene calls and forwards their text to Play;
 * RegisterMessages makes it known under the name "Play".
 */
#include "ui/inventory/InventoryAnimatorHelper.h"

#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "ui/windows/AnimatorHelper.h"

namespace game::inventory {

void InventoryAnimatorHelper::Awake() { animator_ = GetGameObject().GetComponent<platform::Animator>(); }

platform::Animator* InventoryAnimatorHelper::FindAnimator() {
    // The weak reference reads as empty once its animator is destroyed, so the lookup runs again
    // and can pick up a replacement.
    if (!animator_) animator_ = GetGameObject().GetComponent<platform::Animator>();
    return animator_.Get();
}

void InventoryAnimatorHelper::Play(std::string_view text) {
    const windows::AnimatorHelper::Parsed parsed = windows::AnimatorHelper::Parse(text);
    if (!parsed.matched) {
        platform::Log::Warning("InventoryAnimatorHelper: Regex failed, most the string passed is likely faulty.", this);
        return;
    }
    platform::Animator* animator = FindAnimator();
    if (!animator) {
        platform::Log::Warning("InventoryAnimatorHelper on " + GetGameObject().Name() + " has no animator", this);
        return;
    }
    animator->SetEnabled(true);
    if (parsed.bad) {
        windows::AnimatorHelper::WarnBadParameter(parsed, this);
        animator->SetEnabled(false);
        return;
    }
    if (parsed.parameters.empty()) {
        animator->Play(platform::AnimatorId(parsed.state));
        return;
    }
    // Commas alone give no number: no delay, speed 1.
    std::vector<float> numbers = parsed.numbers.empty() ? std::vector<float>{0, 1} : parsed.numbers;
    // The routine is started only on an active object; otherwise the state is not played.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(DelayedPlay(parsed.state, std::move(numbers)));
}

void InventoryAnimatorHelper::PlayMessage(const platform::MessageArg& text) {
    if (const std::string* state = std::get_if<std::string>(&text)) {
        Play(*state);
        return;
    }
    platform::Log::Warning("InventoryAnimatorHelper on " + GetGameObject().Name() + ": Play needs a text", this);
}

void InventoryAnimatorHelper::RegisterMessages() {
    // Messages add up with every registration: add it once per engine.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<InventoryAnimatorHelper>(), "Play").empty())
        platform::ComponentRegistry::RegisterMessage<InventoryAnimatorHelper>("Play", &InventoryAnimatorHelper::PlayMessage);
}

// Both arguments are taken by value because the routine keeps them across its wait. numbers needs
// at least one entry, which Play ensures by replacing an empty list. "Open(0.5)" gives one number:
// 0.5 s at speed 0, then speed 1. "Open(0,2)" skips the wait and sets speed 2 in the same step.
platform::Routine InventoryAnimatorHelper::DelayedPlay(std::string state, std::vector<float> numbers) {
    platform::Animator* animator = FindAnimator();
    if (!animator) co_return;
    animator->Play(platform::AnimatorId(state));
    animator->speed = 0;
    if (numbers[0] > 0) co_await platform::WaitSeconds(numbers[0]);
    // The routine stops with this behaviour; the animator may have gone first.
    if (platform::Animator* live = FindAnimator()) live->speed = numbers.size() > 1 ? numbers[1] : 1;
}

}  // namespace game::inventory
