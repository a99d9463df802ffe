#pragma once
// The HUD strip of small offer icons: one icon per shown offer, the newest
// first, paging by itself after the "HUDOffersAutoScrollDelay" constant. A tap
// opens the overlay placement at the icon's offer (or closes it when the
// overlay has no popup of that offer). An offer that ends or is bought parks
// its icon inactive; a new showing makes a new icon. The strip steps aside
// while the building window is open.

#include <cstdint>
#include <map>

#include "game/monetisation/offers/placements/IOfferPlacement.h"
#include "game/monetisation/offers/placements/OffersViewCollection.h"
#include "game/monetisation/offers/placements/IconOfferPlacementController.h"
#include "platform/engine/GameObject.h"
#include "ui/scrolling/AutoScrolling.h"
#include "screens/shop/offers/OfferPopupScrollPlacementView.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}
namespace platform {
class GameObject;
}

namespace game {
class IconOfferPlacementController;
class OffersController;
class OffersViewCollection;
}  // namespace game

namespace game::scrolling {
class AutoScrolling;
}

namespace game::shop {

class OfferIconView;
class OfferPopupScrollPlacementView;

class HudOfferIconPlacementView : public IOfferPlacement {
    HF_TYPE_BODY(HudOfferIconPlacementView)
public:
    static constexpr const char* kDelayConstant = "HUDOffersAutoScrollDelay";

    OfferPlacementId id = OfferPlacementId::HUDPlacement;
    // Shown and hidden with the building window; holds the content.
    platform::WeakRef<platform::GameObject> strip;
    platform::WeakRef<platform::GameObject> content;
    platform::WeakRef<platform::GameObject> parking;
    platform::WeakRef<scrolling::AutoScrolling> autoScroll;
    platform::WeakRef<OfferPopupScrollPlacementView> popup;
    platform::WeakRef<IconOfferPlacementController> visibility;
    platform::WeakRef<OffersViewCollection> views;

    OfferPlacementId Id() const override { return id; }
    void AddOffer(OfferEntity& offer, bool isRepush) override;
    void RemoveOffer(std::int32_t offerId) override;

    OfferIconView* IconOf(std::int32_t offerId) const;
    std::size_t IconCount() const { return icons_.size(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bind(OffersController& controller);
    void OnTap(std::int32_t offerId);
    void SetVisible(bool visible);

    platform::WeakRef<OffersController> bound_;
    platform::WeakRef<framework::EventManager> bus_;
    platform::Connection visibilityChanged_;
    std::map<std::int32_t, platform::WeakRef<OfferIconView>> icons_;
};
HF_TYPE(HudOfferIconPlacementView, "Survival.Offers.HudOfferIconPlacementView", HF_BASES(IOfferPlacement),
        .module = "Game")
HF_RECORD(HudOfferIconPlacementView, id, strip, content, parking, autoScroll, popup, visibility, views)

}  // namespace game::shop
