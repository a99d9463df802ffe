/*
 * Copies the scene's cycle setting into the base's flag, then has RestartCycle launch the loop of
 * show and hide.
 */
#include "game/locations/hazards/LaserTrap.h"

#include "platform/engine/GameObject.h"

namespace game {

void LaserTrap::Start() {
    cycleEnabled_ = cycleEnabled;
    RestartCycle();
}

platform::Routine LaserTrap::Cycle() {
    const platform::WeakRef<LaserTrap> self(this);
    while (cycleEnabled_) {
        Play(kShowState);
        co_await platform::WaitSeconds(kShowSeconds);
        // The trap may be destroyed during a wait, so no member is touched before this check.
        if (!self.Get()) co_return;
        Play(kHideState);
        co_await platform::WaitSeconds(kHideSeconds);
        if (!self.Get()) co_return;
    }
}

} // namespace game
