#pragma once
// The engine's list of animated components and its animation phase. One per
// engine, made by InstallAnimation and owned by the engine's phase hook.
//
// The list holds WeakRefs: an entry destroyed or disabled during the phase (by
// an animation event, say) is skipped from then on; one enabled during it is
// first animated in the next frame. Entries run in the order they were enabled.

#include <cstddef>
#include <vector>

#include "platform/animation/AnimatedBehaviour.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

class Engine;

class AnimationSystem {
public:
    // The running engine's system, or nullptr (no engine, or not installed).
    static AnimationSystem* Current();

    void Add(AnimatedBehaviour& behaviour);
    void Remove(const AnimatedBehaviour& behaviour);
    // Phase A.
    void Animate(const AnimationFrame& frame);
    // Live entries.
    std::size_t Count() const;

private:
    std::vector<WeakRef<AnimatedBehaviour>> entries_;
    bool animating_ = false;
};

// Registers the animation components and the clip and controller asset kinds
// with engine, and hooks its animation phase.
void InstallAnimation(Engine& engine);

}  // namespace platform
