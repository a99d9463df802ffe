/*
 * Makes an offer placement from a template as a child of its own object, and keeps a weak
 * reference to it, from which the placement component is looked up on request.
 */
#include "screens/shop/offers/OfferPlacementMount.h"

#include <string>

#include "game/monetisation/offers/OffersModel.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "screens/shop/offers/OfferPlacementController.h"

namespace game::shop {

OfferPlacementController* OfferPlacementMount::Placement() const {
    platform::GameObject* made = made_.Get();
    return made ? made->GetComponent<OfferPlacementController>() : nullptr;
}

void OfferPlacementMount::Start() {
    if (made_.Get()) return;
    const platform::Prefab* prefab = placement.Get();
    platform::GameObject* made = prefab ? platform::Instantiate(*prefab, &GetGameObject().GetTransform()) : nullptr;
    // A template without the placement component counts as failed: the copy is destroyed and made_
    // stays empty, so Placement() goes on returning null.
    if (!made || !made->GetComponent<OfferPlacementController>()) {
        platform::Log::Error(std::string(OffersModel::kDiagTag) + " placement mount on '" + GetGameObject().Name() +
                                 "': the template holds no offer placement",
                             this);
        if (made) platform::Destroy(*made);
        return;
    }
    made->GetTransform().SetLocalScale(platform::Vector3::One());
    made_ = made;
}

}  // namespace game::shop
