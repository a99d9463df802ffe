#pragma once
// What the equipment collection needs from parts of the game that stand after
// the items: whether it is night, the wearer's second light, and the day
// stage's changes. The game's wiring sets them; an empty one is skipped.
#include <functional>

namespace platform {
class Object;
}

namespace game {

struct CharacterNightLight {
    // True when a day-night cycle runs and its stage is the night.
    std::function<bool()> isNight;
    // Switches the player character's second light.
    std::function<void(bool on)> setSecondLight;
    // Calls `changed` with whether it is night at every stage change while
    // `owner` lives, until stopFollowing(owner).
    std::function<void(const platform::Object& owner, std::function<void(bool night)> changed)> followStage;
    std::function<void(const platform::Object& owner)> stopFollowing;

    static CharacterNightLight& Links();
};

}  // namespace game
