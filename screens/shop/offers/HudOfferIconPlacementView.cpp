/*
 * Keeps the HUD's offer icons in step with the offers that are added and removed. Update polls
 * until the offers model is initialised and the event bus exists, then binds once and announces
 * the placement on that bus. From then on AddOffer builds an icon from the view collection and
 * RemoveOffer takes it off the strip, with the icon map, keyed by offer id, deciding what counts
 * as shown. Taps come back from the icon with its offer id and drive the overlay popup list.
 */
#include "screens/shop/offers/HudOfferIconPlacementView.h"

#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/GameBootstrap.h"
#include "game/core/GameCore.h"
#include "game/crafting/ConstantsController.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/placements/IconOfferPlacementController.h"
#include "game/monetisation/offers/placements/OffersViewCollection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "screens/shop/offers/OfferIconView.h"
#include "screens/shop/offers/OfferPopupScrollPlacementView.h"
#include "ui/scrolling/AutoScrolling.h"

namespace game::shop {

// Listens for visibility before trying to bind, as the strip can be hidden or shown without any
// offers; if the offers are not ready, Update keeps trying.
void HudOfferIconPlacementView::Start() {
    if (IconOfferPlacementController* switcher = visibility.Get())
        visibilityChanged_ = switcher->VisibilityChanged.Connect([this](bool visible) { SetVisible(visible); });
    Update();
}

void HudOfferIconPlacementView::Update() {
    if (bound_.Get()) return;
    OffersController* controller = OffersController::Current();
    GameCore* core = GameCore::Instance();
    if (controller && controller->GetModel() && controller->GetModel()->IsInitialized() && core && core->Bus())
        Bind(*controller);
}

// The bound controller and the bus are stored before the registration event goes out, since
// AddOffer does nothing while unbound. Missing constants only leave the scroll's own delay in
// place.
void HudOfferIconPlacementView::Bind(OffersController& controller) {
    bound_ = &controller;
    if (!views.Get())
        platform::Log::Error(std::string(OffersModel::kDiagTag) + " HUD offer icons: no view collection set", this);
    GameBootstrap* root = GameBootstrap::Instance();
    framework::ControllersManager* controllers = root ? root->GetControllersManager() : nullptr;
    const ConstantsController* constants = controllers ? controllers->Get<ConstantsController>() : nullptr;
    const IConstantsReader* reader = constants ? constants->ReadConstantsModel() : nullptr;
    if (scrolling::AutoScrolling* scroll = autoScroll.Get(); scroll && reader)
        scroll->SetDelay(reader->ReadConfigValue<float>(kDelayConstant));
    framework::EventManager* bus = GameCore::Instance()->Bus();
    bus_ = bus;
    bus->Publish(OfferPlacementRegisteredEvent(*this));
}

void HudOfferIconPlacementView::OnDestroy() {
    visibilityChanged_.Disconnect();
    // The bus is set in Bind, so a strip that never bound sends no unregistration.
    if (framework::EventManager* bus = bus_.Get()) bus->Publish(OfferPlacementUnregisteredEvent(*this));
}

void HudOfferIconPlacementView::SetVisible(bool visible) {
    if (platform::GameObject* shown = strip.Get()) shown->SetActive(visible);
}

OfferIconView* HudOfferIconPlacementView::IconOf(std::int32_t offerId) const {
    const auto found = icons_.find(offerId);
    return found == icons_.end() ? nullptr : found->second.Get();
}

void HudOfferIconPlacementView::AddOffer(OfferEntity& offer, bool /*isRepush*/) {
    OffersController* controller = bound_.Get();
    const OffersViewCollection* collection = views.Get();
    // An offer that already has an entry is ignored, repush or not; RemoveOffer must drop the
    // entry before a new icon can be made.
    if (!controller || !collection || !content.Get() || icons_.contains(offer.OfferId())) return;
    const platform::Prefab* prefab = collection->Icon(offer.MiniViewPrefab());
    if (!prefab) return;
    platform::GameObject* made = platform::Instantiate(*prefab, &content->GetTransform());
    OfferIconView* icon = made ? made->GetComponent<OfferIconView>() : nullptr;
    if (!icon) {
        platform::Log::Error(std::string(OffersModel::kDiagTag) + " icon of offer " + std::to_string(offer.OfferId()) +
                                 " has no offer icon view",
                             this);
        // Without an icon view the instance can be neither initialised nor tracked, so it is
        // removed here rather than left in the strip.
        if (made) platform::Destroy(*made);
        return;
    }
    made->GetTransform().SetLocalScale(platform::Vector3::One());
    made->SetName("OfferIcon_" + std::to_string(offer.OfferId()));
    icons_[offer.OfferId()] = icon;
    // The icon may outlive the strip, so its tap handler holds a weak reference and does nothing
    // once the strip is gone.
    const platform::WeakRef<HudOfferIconPlacementView> self(this);
    icon->SetOnTap([self](std::int32_t offerId) {
        if (self.Get()) self->OnTap(offerId);
    });
    made->SetActive(true);
    // Marked before the icon initialises: a first display sets the end time its countdown reads.
    controller->MarkShownAtPlacement(offer.OfferId(), static_cast<std::int32_t>(id));
    icon->Initialize(offer.OfferId());
    if (!icons_[offer.OfferId()].Get()) return;
    made->GetTransform().SetAsFirstSibling();
}

void HudOfferIconPlacementView::RemoveOffer(std::int32_t offerId) {
    const auto found = icons_.find(offerId);
    if (found == icons_.end()) return;
    OfferIconView* icon = found->second.Get();
    // Dropped first, so the offer can be added again while its old icon stays parked.
    icons_.erase(found);
    if (!icon) return;
    // A parked icon must not open the overlay any more. With no parking object set, it stays
    // inactive under the content.
    icon->SetOnTap({});
    icon->GetGameObject().SetActive(false);
    if (platform::GameObject* park = parking.Get())
        icon->GetGameObject().GetTransform().SetParent(&park->GetTransform(), false);
}

void HudOfferIconPlacementView::OnTap(std::int32_t offerId) {
    OfferPopupScrollPlacementView* overlay = popup.Get();
    if (!overlay) return;
    // Open first: the list lays out its popups only while it is active.
    overlay->SetOpen(true);
    overlay->SetOpen(overlay->ShowOffer(offerId));
}

}  // namespace game::shop
