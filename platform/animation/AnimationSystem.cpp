/*
 * Components put themselves on the running engine's list when enabled and come off it when
 * disabled, and the animation phase walks that list. Removal only empties an entry, and empty
 * entries are swept out after the walk, so positions hold still while behaviours run.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace platform {

void AnimatedBehaviour::OnEnable() {
    if (auto* system = AnimationSystem::Current()) system->Add(*this);
}

void AnimatedBehaviour::OnDisable() {
    if (auto* system = AnimationSystem::Current()) system->Remove(*this);
}

AnimationSystem* AnimationSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->Instance<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(AnimatedBehaviour& behaviour) {
    entries_.emplace_back(&behaviour);
}

void AnimationSystem::Remove(const AnimatedBehaviour& behaviour) {
    // Only cleared here: the phase may be walking the list.
    for (auto& entry : entries_)
        if (entry.Address() == &behaviour) entry.Reset();
}

void AnimationSystem::Animate(const AnimationFrame& frame) {
    if (animating_) return;
    animating_ = true;
    const std::size_t count = entries_.size();
    // Walks by index because an Animate call may enable a component and make the vector grow. The
    // count taken beforehand leaves such additions for the next walk.
    for (std::size_t i = 0; i < count; ++i) {
        AnimatedBehaviour* behaviour = entries_[i].Get();
        if (!behaviour || behaviour->IsDestroyFlagged() || !behaviour->IsActiveAndEnabled()) continue;
        try {
            behaviour->Animate(frame);
        } catch (const std::exception& error) {
            // The entry is read again since the behaviour may have been destroyed before the
            // exception got here.
            Log::Exception(error, entries_[i].Get());
        }
    }
    std::erase_if(entries_, [](const WeakRef<AnimatedBehaviour>& entry) { return entry.Expired(); });
    animating_ = false;
}

std::size_t AnimationSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const WeakRef<AnimatedBehaviour>& e) { return !e.Expired(); }));
}

}  // namespace platform
