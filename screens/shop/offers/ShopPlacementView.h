#pragma once
// A button on the HUD that opens the shop while an offer for the shop is on
// offer: shown when such an offer is shown, and after an end, a purchase or a
// purchase request shown only while one of the active offers still names the
// shop. The button is made from its template when the offers controller runs.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace framework {
class EventManager;
}

namespace game {
class OfferEntity;
class OfferPurchaseRequest;
class OffersController;
}  // namespace game

namespace game::shop {

class OfferButtonView : public platform::Behaviour {
    HF_TYPE_BODY(OfferButtonView)
public:
    platform::WeakRef<platform::Button> button;

    void SetOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
    // Active in the scene, its parents included.
    bool IsActive() const { return GetGameObject().ActiveInHierarchy(); }
    void Click();

    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> onClick_;
};
HF_TYPE(OfferButtonView, "Survival.Offers.OfferButtonView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(OfferButtonView, button)

class ShopPlacementView : public platform::Behaviour {
    HF_TYPE_BODY(ShopPlacementView)
public:
    // Where the button goes; this object when none.
    platform::WeakRef<platform::GameObject> container;
    platform::WeakRef<platform::Prefab> buttonTemplate;

    OfferButtonView* Button() const { return button_.Get(); }
    std::int32_t CurrentOffer() const { return current_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bind(OffersController& controller);
    void Repaint();
    void OnShown(OfferEntity& offer);
    void OnPurchaseRequest(const OfferPurchaseRequest& request);
    void SetShown(bool shown);

    platform::WeakRef<OffersController> bound_;
    platform::WeakRef<framework::EventManager> bus_;
    platform::WeakRef<OfferButtonView> button_;
    std::vector<platform::Connection> connections_;
    std::int32_t current_ = -1;
};
HF_TYPE(ShopPlacementView, "Survival.Offers.ShopPlacementView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ShopPlacementView, container, buttonTemplate)

}  // namespace game::shop
