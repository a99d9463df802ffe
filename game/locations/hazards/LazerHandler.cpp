/*
 * Loops a beam and its hum through a show wait and a hide wait, asking the doors again at the
 * start of each round.
 */
#include "game/locations/hazards/LazerHandler.h"

#include <algorithm>

#include "game/locations/doors/DoorObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Random.h"

namespace game {

void LazerHandler::Start() {
    if (platform::AudioSource* source = hum.Get()) source->volume = 1.0f;
    cycleEnabled_ = cycleEnabled;
    RestartCycle();
}

bool LazerHandler::DoorsLetThrough() const {
    const DoorObject* first = door.Get();
    const DoorObject* second = secondDoor.Get();
    if (!first && !second) return true;
    return (first && first->IsOpen()) || (second && second->IsOpen());
}

float LazerHandler::Wait(float fixed) const {
    if (!randomTimes) return fixed;
    // The bounds are sorted on each draw because randomMax moves during play: with randomMin 4 and
    // randomMax lowered to 2, the draw runs from 2 to 4.
    return platform::Random::Range(std::min(randomMin, randomMax), std::max(randomMin, randomMax));
}

platform::Routine LazerHandler::Cycle() {
    const platform::WeakRef<LazerHandler> self(this);
    while (cycleEnabled_) {
        if (DoorsLetThrough()) {
            Play(kShowState);
            if (platform::AudioSource* source = hum.Get()) source->Play();
        }
        // This wait runs even when the doors kept the beam dark, so a door opened midway shows it
        // from the next round at the earliest.
        co_await platform::WaitSeconds(Wait(showTime));
        if (!self.Get()) co_return;
        Play(kHideState);
        if (platform::AudioSource* source = hum.Get()) source->Stop();
        co_await platform::WaitSeconds(Wait(hideTime));
        if (!self.Get()) co_return;
    }
}

} // namespace game
