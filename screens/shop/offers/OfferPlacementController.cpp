/*
 * Shows offer popups in a limited number of positions and queues the rest. Update binds to the
 * offers controller once its model and the event bus are ready; AddOffer then either shows a popup
 * or queues the offer's id, and each closed popup frees a position for the queue. Changes to the
 * popups or to scene loading end in Refresh, which works out whether the panel should be visible,
 * animates a change and reports the state to the controller. Views are held weakly, so counts are
 * taken from the live ones.
 */
#include "screens/shop/offers/OfferPlacementController.h"

#include <algorithm>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/placements/OffersViewCollection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/shop/offers/OfferPopupView.h"

namespace game::shop {

namespace {

// Falls back to the number for a value without a name, so a log line still identifies the
// placement.
std::string NameOf(OfferPlacementId id) {
    const auto name = platform::EnumNames<OfferPlacementId>::Name(id);
    return name ? std::string(*name) : std::to_string(static_cast<int>(id));
}

std::string Diag(const char* what, OfferPlacementId id) {
    return std::string(OffersModel::kDiagTag) + " " + what + " placementId=" + NameOf(id) +
           " frame=" + std::to_string(platform::Time::frameCount());
}

}  // namespace

void OfferPlacementController::Start() {
    // Hidden before the first bind attempt, because Refresh does not run until the placement is
    // bound.
    if (panel.Get()) panel->SetActive(false);
    if (extraObject.Get()) extraObject->SetActive(false);
    if (platform::Button* clear = clearButton.Get())
        clear->onClick.AddListener({this, &OfferPlacementController::Clear});
    Update();
}

// Until bound, each frame only retries the binding. Afterwards the shared timer shows the time
// left of the first live popup in the order they were shown, which need not be their order on
// screen; with no popup the text keeps its last value.
void OfferPlacementController::Update() {
    if (!bound_.Get()) {
        OffersController* controller = OffersController::Current();
        GameCore* core = GameCore::Instance();
        if (controller && controller->GetModel() && controller->GetModel()->IsInitialized() && core && core->Bus())
            Bind(*controller);
        return;
    }
    platform::Text* text = timerText.Get();
    if (!text) return;
    for (const auto& view : views_)
        if (view.Get()) {
            text->SetText(view->FormatTimeLeft());
            break;
        }
}

// Stores the controller, the placement's row and the bus before announcing the placement, because
// AddOffer and ShowOffer read the first two. Problems in the setup are logged here once, which
// lets the later steps return quietly.
void OfferPlacementController::Bind(OffersController& controller) {
    bound_ = &controller;
    config_ = controller.GetModel()->GetPlacementConfig(id);
    platform::Log::Info(Diag("OfferPlacementController.Initialize", id) + " configId=" + std::to_string(config_.Id) +
                        " configPositions=" + std::to_string(config_.Positions) +
                        " configPostfix=" + config_.PrefabPostfix.value_or("null"));
    if (const OffersViewCollection* collection = views.Get()) {
        for (const std::string& line : collection->MissingViews(*controller.GetModel(), id, true))
            platform::Log::Error(std::string(OffersModel::kDiagTag) + " " + line, this);
    } else {
        platform::Log::Error(Diag("OfferPlacementController", id) + ": no view collection set, no offer shows here",
                             this);
    }
    framework::EventManager* bus = GameCore::Instance()->Bus();
    bus_ = bus;
    bus->Subscribe<SceneLoadStartedEvent>(this, &OfferPlacementController::OnLoadStarted);
    bus->Subscribe<SceneLoaded>(this, &OfferPlacementController::OnLoaded);
    bus->Publish(OfferPlacementRegisteredEvent(*this));
    Refresh();
}

void OfferPlacementController::OnDestroy() {
    if (platform::Button* clear = clearButton.Get())
        clear->onClick.RemoveListener({this, &OfferPlacementController::Clear});
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Unsubscribe<SceneLoadStartedEvent>(this, &OfferPlacementController::OnLoadStarted);
        bus->Unsubscribe<SceneLoaded>(this, &OfferPlacementController::OnLoaded);
        bus->Publish(OfferPlacementUnregisteredEvent(*this));
    }
    // A placement that goes away while visible would otherwise stay marked as showing an offer.
    if (OffersController* controller = bound_.Get(); controller && shown_) controller->SetPlacementState(id, false);
}

std::vector<OfferPopupView*> OfferPlacementController::Views() const {
    std::vector<OfferPopupView*> live;
    for (const auto& view : views_)
        if (view.Get()) live.push_back(view.Get());
    return live;
}

int OfferPlacementController::Positions() const {
    const OffersController* controller = bound_.Get();
    return controller && controller->GetModel() ? controller->GetModel()->GetPlacementConfig(id).Positions : 0;
}

// An offer shown here before is refused until RemoveOffer forgets it, so a popup the player closed
// does not come back by itself; a repush skips that check. An offer already waiting is refused in
// both cases. With 2 positions and 2 live popups, a third offer joins the end of the queue.
void OfferPlacementController::AddOffer(OfferEntity& offer, bool isRepush) {
    platform::Log::Info(std::string(OffersModel::kDiagTag) + " AddOffer placementId=" + NameOf(id) +
                        " offerId=" + std::to_string(offer.OfferId()) + " isRepush=" + (isRepush ? "True" : "False") +
                        " frame=" + std::to_string(platform::Time::frameCount()) +
                        " controllerNull=" + (bound_.Get() ? "False" : "True") +
                        " cachedConfigId=" + std::to_string(config_.Id));
    if (!bound_.Get()) return;
    if (!isRepush && activated_.contains(offer.OfferId())) return;
    if (std::find(queue_.begin(), queue_.end(), offer.OfferId()) != queue_.end()) return;
    // A placement without a row was reported when it bound; it shows nothing.
    const int positions = Positions();
    if (positions < 1) return;
    if (static_cast<int>(Views().size()) < positions)
        ShowOffer(offer);
    else
        queue_.push_back(offer.OfferId());
}

void OfferPlacementController::ShowOffer(OfferEntity& offer) {
    OffersController* controller = bound_.Get();
    const OffersViewCollection* collection = views.Get();
    // The placement's postfix selects its own variant of the offer's popup; without one the plain
    // name is used.
    const std::string name = offer.ViewPrefabName() + config_.PrefabPostfix.value_or("");
    const platform::Prefab* prefab = collection ? collection->Popup(name) : nullptr;
    platform::GameObject* parent = container.Get() ? container.Get() : &GetGameObject();
    // A missing template was reported when the placement bound.
    if (!controller || !prefab) return;
    platform::GameObject* made = platform::Instantiate(*prefab, &parent->GetTransform());
    OfferPopupView* view = made ? made->GetComponent<OfferPopupView>() : nullptr;
    if (!view) {
        platform::Log::Error(std::string(OffersModel::kDiagTag) + " view \"" + name + "\" has no offer popup", this);
        if (made) platform::Destroy(*made);
        return;
    }
    made->GetTransform().SetLocalScale(platform::Vector3::One());
    const platform::WeakRef<OfferPlacementController> self(this);
    // The popup reports its own closing through this callback, which is how a position becomes
    // free. The weak reference covers a popup that outlives the placement.
    view->Initialize(offer, NameOf(id), [self](OfferPopupView& closed) {
        if (self.Get()) self->RemoveView(closed);
    });
    controller->MarkShownAtPlacement(offer.OfferId(), static_cast<std::int32_t>(id));
    // Reached only once a popup exists, so an offer that failed to show can be added again.
    activated_.insert(offer.OfferId());
    std::erase_if(views_, [](const auto& v) { return v.Get() == nullptr; });
    // Priority acts as a sibling index, capped at the number of popups already here: with two of
    // them, priority 5 gives index 2 and priority 0 puts the popup first.
    made->GetTransform().SetSiblingIndex(std::min(offer.Priority(), static_cast<int>(views_.size())));
    views_.emplace_back(view);
    ViewsCountChanged.Invoke(static_cast<int>(views_.size()));
    Refresh();
}

void OfferPlacementController::RemoveView(OfferPopupView& view) {
    // The view leaves the list before the queue is served, otherwise it would still take up a
    // position.
    std::erase_if(views_, [&view](const auto& v) { return v.Get() == nullptr || v.Get() == &view; });
    ViewsCountChanged.Invoke(static_cast<int>(views_.size()));
    platform::Destroy(view.GetGameObject());
    UpdateShowQueue();
    Refresh();
}

void OfferPlacementController::RemoveOffer(std::int32_t offerId) {
    // Taken off the queue first, as RemoveView below serves the queue and could show the ended
    // offer again.
    std::erase(queue_, offerId);
    activated_.erase(offerId);
    // Collected beforehand because RemoveView changes the list and may add popups from the queue.
    std::vector<OfferPopupView*> gone;
    for (OfferPopupView* view : Views())
        if (view->OfferId() == offerId) gone.push_back(view);
    for (OfferPopupView* view : gone) RemoveView(*view);
}

void OfferPlacementController::UpdateShowQueue() {
    // Only the positions that are free: a placement never shows more than its row allows.
    OffersController* controller = bound_.Get();
    const OffersModel* model = controller ? controller->GetModel() : nullptr;
    // Each pass takes one id off the queue, so the loop ends even if an offer no longer exists or
    // fails to show. With 2 positions, 1 live popup and 3 waiting offers, one is shown and two
    // keep waiting.
    while (model && !queue_.empty() && static_cast<int>(Views().size()) < config_.Positions) {
        const std::int32_t next = queue_.front();
        queue_.pop_front();
        if (OfferEntity* offer = model->FindOffer(next)) ShowOffer(*offer);
    }
}

// Destroys the popups directly instead of through RemoveView, so no waiting offer takes their
// place here; the queue and the record of shown offers stay as they are.
void OfferPlacementController::Clear() {
    for (OfferPopupView* view : Views()) platform::Destroy(view->GetGameObject());
    views_.clear();
    ViewsCountChanged.Invoke(0);
    Refresh();
}

void OfferPlacementController::Refresh() {
    const bool visible = !Views().empty() && loading_ == 0;
    // Compared before the new state is stored. Without a change, or without a scale animation, the
    // state is applied at once.
    const bool changed = visible != shown_;
    shown_ = visible;
    ScaleShowHideAnimation* scale = scaleAnimation.Get();
    // Only a change animates: a further popup does not pop the panel again.
    if (!scale || !changed) {
        ApplyShown(visible);
        return;
    }
    platform::WeakRef<OfferPlacementController> self(this);
    // If a hide is under way and a new offer turns the state back to shown, the hide's end finds a
    // different state and leaves the panel on.
    auto finish = [self, visible] {
        // A later refresh may have turned the state back while this one ran.
        if (OfferPlacementController* placement = self.Get(); placement && placement->shown_ == visible)
            placement->ApplyShown(visible);
    };
    FadeShowHideAnimation* fade = fadeAnimation.Get();
    if (visible) {
        scale->Show(finish);
        // The fade runs beside the scale animation with no callback; only the scale's callback
        // applies the state.
        if (fade) fade->Show({});
    } else {
        scale->Hide(finish);
        if (fade) fade->Hide({});
    }
}

void OfferPlacementController::ApplyShown(bool visible) {
    if (panel.Get()) panel->SetActive(visible);
    if (extraObject.Get()) extraObject->SetActive(visible);
    if (OffersController* controller = bound_.Get()) controller->SetPlacementState(id, visible);
}

void OfferPlacementController::OnLoadStarted(const SceneLoadStartedEvent&) {
    ++loading_;
    Refresh();
}

void OfferPlacementController::OnLoaded(const SceneLoaded&) {
    // Loads are counted, so with two under way the panel returns only after both end. The floor of
    // 0 covers a load that began before the placement subscribed: its end would give -1, and
    // Refresh shows the panel only at exactly 0.
    loading_ = std::max(0, loading_ - 1);
    Refresh();
}

}  // namespace game::shop
