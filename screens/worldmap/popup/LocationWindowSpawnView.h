#pragma once
// One resource row of the location popup: the icons of one ResourceKind,
// made under its container (its own object unless the scene sets another).

#include "game/map/locations/LocationsAssetsCollection.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Prefab;
class Transform;
}  // namespace platform

namespace game::worldmap {

class InfoIconPopupView;

class LocationWindowSpawnView : public platform::Behaviour {
    HF_TYPE_BODY(LocationWindowSpawnView)
public:
    platform::WeakRef<platform::Transform> container;
    ResourceKind Type = ResourceKind::Danger;

    // Destroys the row's icons at once, so a refill counts only its own.
    void Clear();
    // Null when the template has no icon view.
    InfoIconPopupView* Spawn(const platform::Prefab& iconTemplate);
    int IconCount() const;

private:
    platform::Transform& Container();
};
HF_TYPE(LocationWindowSpawnView, "Scripts.Map.MVC.View.LocationWindowSpawnView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(LocationWindowSpawnView, container, Type)

}  // namespace game::worldmap
