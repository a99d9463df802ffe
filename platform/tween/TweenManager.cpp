/*
 * Owns the running tweens and advances them once per Animate phase. Kills and natural ends merely
 * deactivate a tween, and Release leaves an empty slot; Update sweeps both out after its pass.
 * Loops therefore go by index and skip empty or inactive slots, as callbacks may change the list
 * meanwhile.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Sequence.h"

namespace platform {

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() {
    TweenManager* manager = Engine::Current().Instance<TweenManager>();
    if (!manager) throw InvalidOperationError("The tween module is not installed");
    return *manager;
}

std::unique_ptr<Tween> TweenManager::Release(Tween& tween) {
    for (auto& slot : tweens_) {
        if (slot.get() != &tween) continue;
        // Emptying the slot instead of erasing it keeps the indices of a running Update or kill
        // loop valid.
        std::unique_ptr<Tween> released = std::move(slot);
        // The empty slot is swept at the end of the phase.
        return released;
    }
    return nullptr;
}

void TweenManager::Update() {
    TimeState& time = engine_.GetTime();
    const float scaled = time.DeltaTime();
    const float unscaled = time.UnscaledDeltaTime();
    // Fixed beforehand, so a tween appended by a callback waits for the next phase.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (!tween || !tween->IsActive()) continue;
        // A throwing tween is logged and the rest still advance.
        try {
            tween->Advance(tween->Unscaled() ? unscaled : scaled);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || !t->IsActive(); });
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    // A destroyed target also reads as null, so a null argument would otherwise match those
    // tweens.
    if (!target) return 0;
    int killed = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween* tween = tweens_[i].get();
        if (!tween || !tween->IsActive()) continue;
        // Tweens inside sequences are the sequence's, not the list's: look in them too.
        if (auto* sequence = dynamic_cast<Sequence*>(tween)) killed += sequence->KillChildrenOf(target, complete);
        // Checked again because a child's callback may have killed the sequence.
        if (!tween->IsActive() || !tween->HasTarget() || tween->Target() != target) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

// A sequence counts as one, whatever it contains.
int TweenManager::KillAll(bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween* tween = tweens_[i].get();
        if (!tween || !tween->IsActive()) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::PlayingCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t && t->IsActive(); }));
}

void InstallTween(Engine& engine) {
    auto manager = std::make_shared<TweenManager>(engine);
    engine.SetInstance<TweenManager>(manager.get());
    // The hook's shared pointer keeps the manager alive; the engine's instance entry receives just
    // a raw pointer.
    engine.AddPhaseHook(EnginePhase::Animate, [manager] { manager->Update(); });
}

}  // namespace platform
