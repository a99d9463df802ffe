#pragma once
// What placed building objects need of the building mode: whether it is on,
// whether a blueprint is chosen for placement, the open inventory tab, and
// where a tap on a placed item goes. The building mode's single component
// implements it and registers itself for the running engine; the slot holds
// it weakly, so a host that has gone is never reached.

#include <optional>

#include "game/building/BuildingInventoryType.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class Object;
}

namespace game {

class BuildingItem;

class IPlacedObjectHost {
public:
    virtual ~IPlacedObjectHost() = default;
    virtual bool IsBuildingMode() const = 0;
    virtual bool HasChosenBlueprint() const = 0;
    virtual std::optional<BuildingInventoryType> CurrentInventoryType() const = 0;
    // Whether item is still one of the placed items (compared by address only).
    virtual bool IsPlaced(const BuildingItem* item) const = 0;
    // The selection of a placed item, with the world position and size of the
    // object's bounds.
    virtual void SelectPlacedItem(BuildingItem& item, platform::Vector3 position, platform::Vector3 size) = 0;

    // The running engine's host while its owner lives, else null.
    static IPlacedObjectHost* Current();
    // owner is the scene object whose life bounds the registration.
    static void Register(IPlacedObjectHost& host, const platform::Object& owner);
    static void Unregister(const IPlacedObjectHost& host);
};

} // namespace game
