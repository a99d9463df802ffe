#pragma once
// The overlay placement: full offer popups side by side in a paged list,
// opened by a tap on a HUD offer icon scrolled to that offer. Popups are made
// on demand and parked (inactive) when their offer ends or is bought; the
// overlay closes itself when its list is empty. Popup templates are named by
// the offer's ViewPrefab alone.

#include <cstdint>
#include <map>

#include "game/monetisation/offers/placements/IOfferPlacement.h"
#include "game/monetisation/offers/placements/OffersViewCollection.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "ui/scrolling/HorizontalElementScrolling.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/scrolling/ScrollSelection.h"

namespace framework {
class EventManager;
}
namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace game {
class OffersController;
class OffersViewCollection;
}  // namespace game

namespace game::scrolling {
class HorizontalElementScrolling;
}

namespace game::shop {

class OfferPopupView;

class OfferPopupScrollPlacementView : public IOfferPlacement {
    HF_TYPE_BODY(OfferPopupScrollPlacementView)
public:
    OfferPlacementId id = OfferPlacementId::Overlay_Single_Placement;
    // Shown while the overlay is open.
    platform::WeakRef<platform::GameObject> panel;
    platform::WeakRef<scrolling::HorizontalElementScrolling> list;
    platform::WeakRef<platform::GameObject> parking;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<OffersViewCollection> views;

    OfferPlacementId Id() const override { return id; }
    void AddOffer(OfferEntity& offer, bool isRepush) override;
    void RemoveOffer(std::int32_t offerId) override;
    // Scrolls to the offer's popup at once: true when it has one in the list.
    bool ShowOffer(std::int32_t offerId);
    void SetOpen(bool open);
    void Close() { SetOpen(false); }

    bool IsOpen() const;
    OfferPopupView* ViewOf(std::int32_t offerId) const;
    int ListCount() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bind(OffersController& controller);
    void OnOrderChanged(scrolling::ScrollSelection selection);

    platform::WeakRef<OffersController> bound_;
    platform::WeakRef<framework::EventManager> bus_;
    std::map<std::int32_t, platform::WeakRef<OfferPopupView>> popups_;
};
HF_TYPE(OfferPopupScrollPlacementView, "Survival.Offers.OfferPopupScrollPlacementView", HF_BASES(IOfferPlacement),
        .module = "Game")
HF_RECORD(OfferPopupScrollPlacementView, id, panel, list, parking, closeButton, views)

}  // namespace game::shop
