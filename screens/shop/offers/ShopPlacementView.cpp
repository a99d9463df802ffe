/*
 * Keeps a shop button in step with the offers that name the shop placement. Update polls until the
 * offers controller, its initialised model and the event bus exist, and Bind then makes the button
 * and connects the handlers. A shown offer turns the button on directly, while the other events go
 * through Repaint, which works the state out again from the model's active offers. The current
 * offer id and the button's visibility are set together, with -1 standing for no offer.
 */
#include "screens/shop/offers/ShopPlacementView.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/monetisation/offers/OfferRecords.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game::shop {

namespace {

bool NamesShop(const OfferEntity& offer) {
    const auto& ids = offer.PlacementIds();
    return std::find(ids.begin(), ids.end(), OfferPlacementId::ShopPlacement) != ids.end();
}

}  // namespace

void OfferButtonView::Awake() {
    if (platform::Button* tap = button.Get()) tap->onClick.AddListener({this, &OfferButtonView::Click});
}

void OfferButtonView::OnDestroy() {
    if (platform::Button* tap = button.Get()) tap->onClick.RemoveListener({this, &OfferButtonView::Click});
}

void OfferButtonView::Click() {
    if (onClick_) onClick_();
}

void ShopPlacementView::Start() { Update(); }

void ShopPlacementView::Update() {
    // Once bound, each later frame ends here while the controller lives.
    if (bound_.Get()) return;
    OffersController* controller = OffersController::Current();
    GameCore* core = GameCore::Instance();
    if (controller && controller->GetModel() && controller->GetModel()->IsInitialized() && core && core->Bus())
        Bind(*controller);
}

void ShopPlacementView::Bind(OffersController& controller) {
    bound_ = &controller;
    const platform::Prefab* prefab = buttonTemplate.Get();
    platform::GameObject* parent = container.Get() ? container.Get() : &GetGameObject();
    platform::GameObject* made = prefab ? platform::Instantiate(*prefab, &parent->GetTransform()) : nullptr;
    OfferButtonView* view = made ? made->GetComponent<OfferButtonView>() : nullptr;
    // A missing or unsuitable template costs only the button: the handlers below are still
    // connected, the current offer is still tracked, and SetShown does nothing while the button
    // reference is empty.
    if (!view) {
        platform::Log::Error(std::string(OffersModel::kDiagTag) + " shop placement: no offer button template", this);
        if (made) platform::Destroy(*made);
    } else {
        made->GetTransform().SetLocalScale(platform::Vector3::One());
        view->SetOnClick([] {
            if (ShopController* shop = ShopController::Instance()) shop->OpenShop();
        });
        button_ = view;
    }
    connections_.push_back(controller.OfferShown.Connect([this](OfferEntity& offer) { OnShown(offer); }));
    connections_.push_back(controller.OfferDeactivated.Connect([this](std::int32_t) { Repaint(); }));
    connections_.push_back(controller.OfferPurchased.Connect([this](std::int32_t) { Repaint(); }));
    // Update has checked the core and its bus just before calling Bind, so neither is tested
    // again.
    framework::EventManager* bus = GameCore::Instance()->Bus();
    bus_ = bus;
    bus->Subscribe<OfferPurchaseRequest>(this, &ShopPlacementView::OnPurchaseRequest);
    SetShown(false);
    // Offers that became active before the connections were made are picked up here, since no
    // event will announce them to this view.
    Repaint();
}

void ShopPlacementView::OnDestroy() {
    connections_.clear();
    // The bus is held weakly because it may be gone before this object is.
    if (framework::EventManager* bus = bus_.Get())
        bus->Unsubscribe<OfferPurchaseRequest>(this, &ShopPlacementView::OnPurchaseRequest);
}

void ShopPlacementView::SetShown(bool shown) {
    if (OfferButtonView* view = button_.Get()) view->GetGameObject().SetActive(shown);
}

void ShopPlacementView::OnShown(OfferEntity& offer) {
    // An offer for other placements leaves the button and the current offer as they are.
    if (!NamesShop(offer)) return;
    current_ = offer.OfferId();
    SetShown(true);
}

void ShopPlacementView::OnPurchaseRequest(const OfferPurchaseRequest&) { Repaint(); }

void ShopPlacementView::Repaint() {
    // The first match in the model's order wins: with active offers 5, 8 and 9, of which 8 and 9
    // name the shop, the current offer becomes 8 and the button shows. With no match, or no model,
    // it stays -1 and the button hides.
    current_ = -1;
    const OffersController* controller = bound_.Get();
    if (const OffersModel* model = controller ? controller->GetModel() : nullptr)
        for (const OfferEntity* offer : model->ActiveOffers())
            if (NamesShop(*offer)) {
                current_ = offer->OfferId();
                break;
            }
    SetShown(current_ != -1);
}

}  // namespace game::shop
