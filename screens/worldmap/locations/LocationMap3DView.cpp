/*
 * Places a location's model, switches its available marker and can lay the locked material over
 * it. Initialize has to run before ApplyLockedLook, since it creates the swapper and hands it the
 * new model's renderers.
 */
#include "screens/worldmap/locations/LocationMap3DView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector4.h"
#include "screens/worldmap/locations/ViewParameters.h"

namespace game::worldmap {

void LocationMap3DView::Initialize(const ViewParameters& parameters) {
    // Without a model parent the model goes directly under this object.
    platform::Transform* parent = modelParent.Get() ? modelParent.Get() : &GetTransform();
    if (parameters.Model) {
        if (platform::GameObject* made = platform::Instantiate(*parameters.Model, parent)) {
            made->GetTransform().SetLocalScale({1, 1, 1});
            model_ = made;
        }
    }
    SetAvailable(parameters.RunValue, parameters.IsCanEnter);
    swapper_ = std::make_unique<visuals::MaterialSwapper>(lockedMaterial);
    if (platform::GameObject* model = model_.Get()) swapper_->SetRenderers(visuals::MaterialSwapper::CollectRenderers(*model));
}

void LocationMap3DView::SetAvailable(std::int32_t runValue, bool isCanEnter) {
    if (platform::GameObject* marker = availableMarker.Get()) marker->SetActive(runValue != 0 || isCanEnter);
}

void LocationMap3DView::ApplyLockedLook() {
    if (!swapper_) return;
    swapper_->Apply();
    // The locked-look shader shades the model relative to its own place.
    const platform::Vector3 at = GetTransform().Position();
    // The negated position turns a world position into an offset from the object when the two are
    // added: an object at (3, 5, 2) gives (-3, -5, -2, 0). It is read once, so the object must
    // already stand in its place.
    if (const auto& overlay = swapper_->OverlayMaterial())
        overlay->SetVector(kScreenPositionProperty, platform::Vector4{-at.x, -at.y, -at.z, 0});
}

}  // namespace game::worldmap
