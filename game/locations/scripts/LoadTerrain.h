#pragma once
// Places a scene's terrain from the terrain bundle the game manager loaded:
// the bundle's template named `assetName` becomes a child of this object,
// keeping the template's own local position, rotation and scale. Without the
// game manager or its bundle it logs which is missing and the bundle's path;
// a bundle without the template is logged naming both.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game {

class LoadTerrain : public platform::Behaviour {
    HF_TYPE_BODY(LoadTerrain)
public:
    std::string bundleName = "terrain";
    std::string assetName;
    std::string spare;

    // The terrain placed when this woke, or null.
    platform::GameObject* Placed() const;

protected:
    void Awake() override;

private:
    bool Place();
    platform::WeakRef<platform::GameObject> placed_;
};
HF_TYPE(LoadTerrain, "Survival.Locations.LoadTerrain", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LoadTerrain, bundleName, assetName, spare)

} // namespace game
