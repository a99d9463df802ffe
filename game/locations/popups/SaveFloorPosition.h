#pragma once
// Remembers the bunker floor the player last switched to ("Bunker_03_floor")
// and makes that floor's spawn point the place the player starts and comes
// back to after death. Floors 1 to 3 pick its first to third spawn point; any
// other number leaves the points as the scene set them. It also switches the
// player's flashlight on: the floors are dark.

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game {

class SaveFloorPosition : public platform::Behaviour {
    HF_TYPE_BODY(SaveFloorPosition)
public:
    static constexpr const char* kFloorKey = "Bunker_03_floor";

    std::vector<platform::WeakRef<platform::Transform>> spawns;

    // Reads the stored floor and places the spawn and death points by it.
    void Apply() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFloorChanged() const;

    int follower_ = 0;
};
HF_TYPE(SaveFloorPosition, "Survival.Locations.SaveFloorPosition", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SaveFloorPosition, spawns)

} // namespace game
