/*
 * Keeps one popup per offer id in a scrolling list and opens or closes the panel around it. Update
 * waits until the offers controller, its initialized model and the event bus exist, then Bind
 * reports missing templates and announces the placement on the bus. From there AddOffer makes
 * popups, RemoveOffer takes them out and ShowOffer scrolls to one. They share popups_: a popup is
 * found through it, while its place in the list is its sibling index under the scroll content.
 */
#include "screens/shop/offers/OfferPopupScrollPlacementView.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/placements/OffersViewCollection.h"
#include "screens/shop/PurchaseRewardButtonUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "screens/shop/offers/OfferPopupView.h"
#include "ui/scrolling/HorizontalElementScrolling.h"

namespace game::shop {

namespace {

// Falls back to the number for an id without a name. The result serves both the log lines and the
// placement name handed to the popups.
std::string NameOf(OfferPlacementId id) {
    const auto name = platform::EnumNames<OfferPlacementId>::Name(id);
    return name ? std::string(*name) : std::to_string(static_cast<int>(id));
}

}  // namespace

void OfferPopupScrollPlacementView::Start() {
    SetOpen(false);
    if (platform::Button* close = closeButton.Get())
        close->onClick.AddListener({this, &OfferPopupScrollPlacementView::Close});
    if (scrolling::HorizontalElementScrolling* scroll = list.Get())
        scroll->AddOrderChanged({this, &OfferPopupScrollPlacementView::OnOrderChanged});
    // Tries to bind at once, so a placement started after the model is ready need not wait for a
    // later frame.
    Update();
}

void OfferPopupScrollPlacementView::Update() {
    // Once bound, each frame ends here. The reference is weak, so if the controller goes away, the
    // next one is bound and the placement announced again.
    if (bound_.Get()) return;
    OffersController* controller = OffersController::Current();
    GameCore* core = GameCore::Instance();
    if (controller && controller->GetModel() && controller->GetModel()->IsInitialized() && core && core->Bus())
        Bind(*controller);
}

void OfferPopupScrollPlacementView::Bind(OffersController& controller) {
    // Set before the event below goes out, since AddOffer ignores offers while bound_ is empty.
    bound_ = &controller;
    if (const OffersViewCollection* collection = views.Get()) {
        for (const std::string& line : collection->MissingViews(*controller.GetModel(), id, false))
            platform::Log::Error(std::string(OffersModel::kDiagTag) + " " + line, this);
    } else {
        platform::Log::Error(std::string(OffersModel::kDiagTag) + " overlay " + NameOf(id) +
                                 ": no view collection set, no offer shows here",
                             this);
    }
    framework::EventManager* bus = GameCore::Instance()->Bus();
    // Kept so that OnDestroy can announce the removal on the same bus; a placement that never
    // bound has no bus here and announces nothing.
    bus_ = bus;
    bus->Publish(OfferPlacementRegisteredEvent(*this));
}

void OfferPopupScrollPlacementView::OnDestroy() {
    if (platform::Button* close = closeButton.Get())
        close->onClick.RemoveListener({this, &OfferPopupScrollPlacementView::Close});
    if (scrolling::HorizontalElementScrolling* scroll = list.Get())
        scroll->RemoveOrderChanged({this, &OfferPopupScrollPlacementView::OnOrderChanged});
    if (framework::EventManager* bus = bus_.Get()) bus->Publish(OfferPlacementUnregisteredEvent(*this));
}

OfferPopupView* OfferPopupScrollPlacementView::ViewOf(std::int32_t offerId) const {
    const auto found = popups_.find(offerId);
    return found == popups_.end() ? nullptr : found->second.Get();
}

int OfferPopupScrollPlacementView::ListCount() const { return list.Get() ? list->Count() : 0; }

bool OfferPopupScrollPlacementView::IsOpen() const { return panel.Get() && panel->ActiveSelf(); }

void OfferPopupScrollPlacementView::SetOpen(bool open) {
    if (platform::GameObject* shown = panel.Get()) shown->SetActive(open);
}

void OfferPopupScrollPlacementView::AddOffer(OfferEntity& offer, bool /*isRepush*/) {
    OffersController* controller = bound_.Get();
    scrolling::HorizontalElementScrolling* scroll = list.Get();
    // A second add for an id that still has a live popup does nothing, whether or not it is a
    // repush.
    if (!controller || !scroll || !scroll->content.Get() || ViewOf(offer.OfferId())) return;
    const OffersViewCollection* collection = views.Get();
    const platform::Prefab* prefab = collection ? collection->Popup(offer.ViewPrefabName()) : nullptr;
    // A missing template was reported when the overlay bound.
    if (!prefab) return;
    platform::Transform& content = scroll->content->GetGameObject().GetTransform();
    platform::GameObject* made = platform::Instantiate(*prefab, &content);
    OfferPopupView* view = made ? made->GetComponent<OfferPopupView>() : nullptr;
    if (!view) {
        platform::Log::Error(std::string(OffersModel::kDiagTag) + " view \"" + offer.ViewPrefabName() +
                                 "\" has no offer popup",
                             this);
        if (made) platform::Destroy(*made);
        return;
    }
    made->GetTransform().SetLocalScale(platform::Vector3::One());
    made->SetName("OfferPopup_" + std::to_string(offer.OfferId()));
    popups_[offer.OfferId()] = view;
    view->Initialize(offer, NameOf(id));
    // The first-purchase reward button has no place over an offer.
    if (auto* first = made->GetComponentInChildren<PurchaseRewardButtonUIController>(true))
        first->GetGameObject().SetActive(false);
    made->SetActive(true);
    controller->MarkShownAtPlacement(offer.OfferId(), static_cast<std::int32_t>(id));
    // The newest popup goes to the front of the list, which moves the earlier ones back a place;
    // ShowOffer therefore reads the sibling index afresh on each call.
    made->GetTransform().SetAsFirstSibling();
}

void OfferPopupScrollPlacementView::RemoveOffer(std::int32_t offerId) {
    const auto found = popups_.find(offerId);
    if (found == popups_.end()) return;
    OfferPopupView* view = found->second.Get();
    // With the entry gone, ViewOf no longer finds the popup, and a later AddOffer for the same id
    // makes a new one instead of reusing the parked one.
    popups_.erase(found);
    if (!view) return;
    view->GetGameObject().SetActive(false);
    if (platform::GameObject* park = parking.Get()) view->GetGameObject().GetTransform().SetParent(&park->GetTransform(), false);
    if (ListCount() == 0) SetOpen(false);
}

bool OfferPopupScrollPlacementView::ShowOffer(std::int32_t offerId) {
    OfferPopupView* view = ViewOf(offerId);
    scrolling::HorizontalElementScrolling* scroll = list.Get();
    if (!view || !scroll || !scroll->content.Get()) return false;
    platform::Transform& content = scroll->content->GetGameObject().GetTransform();
    // A popup that has left the content has no position in the list, and its sibling index under
    // another parent would select an unrelated page.
    if (view->GetGameObject().GetTransform().Parent() != &content) return false;
    scroll->SetOrder(view->GetGameObject().GetTransform().GetSiblingIndex(), true);
    return true;
}

void OfferPopupScrollPlacementView::OnOrderChanged(scrolling::ScrollSelection selection) {
    if (selection.Count == 0) SetOpen(false);
}

}  // namespace game::shop
