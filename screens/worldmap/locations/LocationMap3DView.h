#pragma once
// A location's model on the world map: the location's own model template
// placed under the model parent, an "available" marker while the player can
// run or enter there, and the locked look (an overlay of the locked-look
// material on every renderer of the model) for a location out of reach.

#include <cstdint>
#include <memory>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Material.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/visuals/MaterialSwapper.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game::worldmap {

struct ViewParameters;

class LocationMap3DView : public platform::Behaviour {
    HF_TYPE_BODY(LocationMap3DView)
public:
    static constexpr const char* kScreenPositionProperty = "_ObjectScreenPosition";

    platform::WeakRef<platform::Transform> modelParent;
    platform::WeakRef<platform::GameObject> availableMarker;
    std::shared_ptr<platform::Material> lockedMaterial;

    void Initialize(const ViewParameters& parameters);
    void SetAvailable(std::int32_t runValue, bool isCanEnter);
    void ApplyLockedLook();

    platform::GameObject* Model() const { return model_.Get(); }
    const visuals::MaterialSwapper* Swapper() const { return swapper_.get(); }

private:
    platform::WeakRef<platform::GameObject> model_;
    std::unique_ptr<visuals::MaterialSwapper> swapper_;
};
HF_TYPE(LocationMap3DView, "Scripts.Map.MVC.View.LocationMap3DView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LocationMap3DView, modelParent, availableMarker, lockedMaterial)

}  // namespace game::worldmap
