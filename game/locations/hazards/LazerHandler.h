#pragma once
// A laser with its own timings, set or drawn at random, an optional hum and
// up to two linked doors: with a door linked the beam shows only while one of
// them is open, yet the cycle runs on (and still plays its hide state).
// While the player stands in the dark beam, the random maximum drops to the
// player-in-dark maximum, so the beam comes back sooner; a floor switch puts
// it back to the show time (ResetCountdown).

#include "game/locations/hazards/LaserBeam.h"
#include "platform/codec/Record.h"

namespace platform {
class AudioSource;
}

namespace game {

class DoorObject;

class LazerHandler : public LaserBeam {
    HF_TYPE_BODY(LazerHandler)
public:
    // Scene settings.
    bool cycleEnabled = true;
    float showTime = 5.0f;
    float hideTime = 3.0f;
    bool randomTimes = false;
    float randomMin = 0.0f;
    float randomMax = 0.0f;
    float playerInDarkMax = 0.0f;
    platform::WeakRef<platform::AudioSource> hum;
    platform::WeakRef<DoorObject> door;
    platform::WeakRef<DoorObject> secondDoor;

    // Whether the beam may show now: a linked door is open, or none is linked.
    bool DoorsLetThrough() const;
    void ResetCountdown() { randomMax = showTime; }

protected:
    void Start() override;
    platform::Routine Cycle() override;
    void OnDarkFrame() override { randomMax = playerInDarkMax; }

private:
    float Wait(float fixed) const;
};
HF_TYPE(LazerHandler, "Survival.Hazards.LazerHandler", HF_BASES(LaserBeam), .module = "Game")
HF_RECORD(LazerHandler, cycleEnabled, showTime, hideTime, randomTimes, randomMin, randomMax, playerInDarkMax, hum, door,
          secondDoor, beam)

} // namespace game
