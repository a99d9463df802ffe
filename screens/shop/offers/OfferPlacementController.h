#pragma once
// The general offer placement: one popup per offer up to its row's number of
// positions, the others waiting in order until a position frees. Its panel
// shows exactly while it displays a popup and no scene is loading, and it
// tells the offers controller so. An offer shows once per placement and
// activation; a re-show (repush) adds a further popup unless the offer waits.
// "Once" counts for this placement object: the home's placements are made
// anew with each visit, and an offer still on offer shows again there.
//
// Offers whose popup template is missing here, and a placement without a row,
// are reported once when the placement binds; such offers are then left out
// quietly rather than dropped at every show or queued for good.

#include <cstdint>
#include <deque>
#include <set>
#include <vector>

#include "game/monetisation/offers/OfferRows.h"
#include "game/monetisation/offers/placements/IOfferPlacement.h"
#include "game/monetisation/offers/placements/OffersViewCollection.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/shop/offers/FadeShowHideAnimation.h"
#include "screens/shop/offers/ScaleShowHideAnimation.h"

namespace framework {
class EventManager;
}
namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace game {
class OffersController;
class OffersViewCollection;
struct SceneLoadStartedEvent;
struct SceneLoaded;
}  // namespace game

namespace game::shop {

class OfferPopupView;
class ScaleShowHideAnimation;
class FadeShowHideAnimation;

class OfferPlacementController : public IOfferPlacement {
    HF_TYPE_BODY(OfferPlacementController)
public:
    OfferPlacementId id = OfferPlacementId::None;
    platform::WeakRef<platform::GameObject> panel;
    platform::WeakRef<platform::GameObject> container;
    platform::WeakRef<platform::Button> clearButton;
    platform::WeakRef<platform::Text> timerText;
    platform::WeakRef<platform::GameObject> extraObject;
    platform::WeakRef<OffersViewCollection> views;
    // Optional: with the scale set, the panel pops in and shrinks away, and
    // its state is reported once the hide has ended; the fade goes along.
    platform::WeakRef<ScaleShowHideAnimation> scaleAnimation;
    platform::WeakRef<FadeShowHideAnimation> fadeAnimation;

    OfferPlacementId Id() const override { return id; }
    void AddOffer(OfferEntity& offer, bool isRepush) override;
    void RemoveOffer(std::int32_t offerId) override;

    // Raised with the number of displayed popups after each change.
    platform::Event<int> ViewsCountChanged{platform::EventErrorPolicy::LogAndContinue};

    // What tests read.
    std::vector<OfferPopupView*> Views() const;
    std::vector<std::int32_t> Queue() const { return {queue_.begin(), queue_.end()}; }
    bool IsBound() const { return bound_.Get() != nullptr; }
    bool IsPanelShown() const { return shown_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bind(OffersController& controller);
    void Clear();
    void ShowOffer(OfferEntity& offer);
    void RemoveView(OfferPopupView& view);
    void UpdateShowQueue();
    void Refresh();
    void ApplyShown(bool visible);
    int Positions() const;
    void OnLoadStarted(const SceneLoadStartedEvent& event);
    void OnLoaded(const SceneLoaded& event);

    platform::WeakRef<OffersController> bound_;
    platform::WeakRef<framework::EventManager> bus_;
    std::vector<platform::WeakRef<OfferPopupView>> views_;
    std::deque<std::int32_t> queue_;
    // Offers displayed here since they last became active.
    std::set<std::int32_t> activated_;
    PlacementsConfig config_;
    int loading_ = 0;
    bool shown_ = false;
};
HF_TYPE(OfferPlacementController, "Survival.Offers.OfferPlacementController", HF_BASES(IOfferPlacement),
        .module = "Game")
HF_RECORD(OfferPlacementController, id, panel, container, clearButton, timerText, extraObject, views, scaleAnimation,
          fadeAnimation)

}  // namespace game::shop
