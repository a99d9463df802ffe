/*
 * Joins two streams, offers from the controller and placements from the bus, in whichever order
 * they come. OnShown gives a new offer to the placements already known; OnRegistered gives a new
 * placement the offers already in shown_. Each records the newcomer before any AddOffer runs,
 * because placements may come or go during that call. Update makes the binding and renews it when
 * the controller or the bus is gone.
 */
#include "game/monetisation/offers/placements/OfferActivationPresenter.h"

#include <algorithm>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/monetisation/offers/OffersController.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

std::string Names(const std::vector<OfferPlacementId>& ids) {
    std::string text;
    for (OfferPlacementId id : ids) {
        if (!text.empty()) text += ",";
        const auto name = platform::EnumNames<OfferPlacementId>::Name(id);
        text += name ? std::string(*name) : std::to_string(static_cast<int>(id));
    }
    return text;
}

std::string Frame() { return std::to_string(platform::Time::frameCount()); }

}  // namespace

void OfferActivationPresenter::Update() {
    if (bound_.Get() && bus_.Get()) return;
    // When only one side is gone, the half still alive is released first; binding over it would
    // connect its handlers twice.
    if (bound_.Get() || !connections_.empty()) Unbind();
    OffersController* controller = OffersController::Current();
    GameCore* core = GameCore::Instance();
    if (controller && core && core->Bus()) Bind(*controller);
}

void OfferActivationPresenter::OnDisable() { Unbind(); }

void OfferActivationPresenter::OnDestroy() { Unbind(); }

void OfferActivationPresenter::Bind(OffersController& controller) {
    // Update has just checked that the core and its bus exist, so they are used here unchecked.
    framework::EventManager* bus = GameCore::Instance()->Bus();
    bound_ = &controller;
    bus_ = bus;
    connections_.push_back(controller.OfferShown.Connect([this](OfferEntity& offer) { OnShown(offer); }));
    connections_.push_back(controller.OfferRepushed.Connect([this](OfferEntity& offer) { OnRepushed(offer); }));
    connections_.push_back(controller.OfferPurchased.Connect([this](std::int32_t id) { OnGone(id); }));
    connections_.push_back(controller.OfferDeactivated.Connect([this](std::int32_t id) { OnGone(id); }));
    bus->Subscribe<OfferPlacementRegisteredEvent>(this, &OfferActivationPresenter::OnRegistered);
    bus->Subscribe<OfferPlacementUnregisteredEvent>(this, &OfferActivationPresenter::OnUnregistered);
}

// Leaves shown_ and placements_ as they are, so a later Bind goes on with them. It may run twice,
// on disable and then on destroy: the second time there is nothing left to drop.
void OfferActivationPresenter::Unbind() {
    connections_.clear();
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Unsubscribe<OfferPlacementRegisteredEvent>(this, &OfferActivationPresenter::OnRegistered);
        bus->Unsubscribe<OfferPlacementUnregisteredEvent>(this, &OfferActivationPresenter::OnUnregistered);
    }
    bound_ = nullptr;
    bus_ = nullptr;
}

std::size_t OfferActivationPresenter::PlacementCount() const {
    return static_cast<std::size_t>(std::count_if(placements_.begin(), placements_.end(),
                                                  [](const auto& p) { return p.Get() != nullptr; }));
}

std::vector<IOfferPlacement*> OfferActivationPresenter::PlacementsWith(OfferPlacementId id) {
    std::erase_if(placements_, [](const auto& p) { return p.Get() == nullptr; });
    std::vector<IOfferPlacement*> found;
    // Entries are used unchecked in this loop, which holds only because the dead ones were just
    // erased.
    for (const auto& p : placements_)
        if (p->Id() == id) found.push_back(p.Get());
    return found;
}

void OfferActivationPresenter::OnShown(OfferEntity& offer) {
    platform::Log::Info(std::string(OffersModel::kDiagTag) + " OfferActivation offerId=" +
                           std::to_string(offer.OfferId()) + " frame=" + Frame() + " placements=[" +
                           (offer.PlacementIds().empty() ? "null" : Names(offer.PlacementIds())) +
                           "] knownPlacements=" + std::to_string(PlacementCount()));
    // The id is kept once, at its first place in the order, and before the handover, so a
    // placement that registers meanwhile finds it in shown_.
    if (std::find(shown_.begin(), shown_.end(), offer.OfferId()) == shown_.end()) shown_.push_back(offer.OfferId());
    // A placement may go while another one takes the offer: each is looked up afresh.
    for (OfferPlacementId id : offer.PlacementIds())
        for (const auto& placement : PlacementsWith(id)) {
            platform::WeakRef<IOfferPlacement> alive(placement);
            if (alive.Get()) alive->AddOffer(offer, false);
        }
}

// Goes by the offer's separate repush list and leaves shown_ alone.
void OfferActivationPresenter::OnRepushed(OfferEntity& offer) {
    for (OfferPlacementId id : offer.RepushPlacementIds())
        for (const auto& placement : PlacementsWith(id)) {
            platform::WeakRef<IOfferPlacement> alive(placement);
            if (alive.Get()) alive->AddOffer(offer, true);
        }
}

void OfferActivationPresenter::OnGone(std::int32_t offerId) {
    // Dropped first, so a placement that registers during the removals below is not handed the
    // ended offer.
    std::erase(shown_, offerId);
    std::erase_if(placements_, [](const auto& p) { return p.Get() == nullptr; });
    // A copy is walked because placements_ changes if a placement comes or goes during
    // RemoveOffer. The copied references are weak, so one that dies midway is skipped.
    const auto placements = placements_;
    for (const auto& placement : placements)
        if (placement.Get()) placement->RemoveOffer(offerId);
}

void OfferActivationPresenter::OnRegistered(const OfferPlacementRegisteredEvent& event) {
    IOfferPlacement* placement = event.Placement.Get();
    if (!placement) return;
    std::string ids;
    for (std::int32_t id : shown_) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    platform::Log::Info(std::string(OffersModel::kDiagTag) + " ProcessPlacementActivation placementId=" +
                           Names({placement->Id()}) + " frame=" + Frame() + " activeOffers=" +
                           std::to_string(shown_.size()) + " activeOfferIds=[" + ids + "]");
    // A placement that announces itself again is stored once, but still gets its offers again
    // below.
    const bool known = std::any_of(placements_.begin(), placements_.end(),
                                   [placement](const auto& p) { return p.Get() == placement; });
    if (!known) placements_.emplace_back(placement);
    const platform::WeakRef<IOfferPlacement> alive(placement);
    OffersController* controller = bound_.Get();
    const OffersModel* model = controller ? controller->GetModel() : nullptr;
    const auto shown = shown_;
    for (std::int32_t id : shown) {
        // Only ids are kept, so the offer is looked up in the model now; one the model no longer
        // has is skipped.
        OfferEntity* offer = model ? model->FindOffer(id) : nullptr;
        if (!offer || !alive.Get()) continue;
        const auto& named = offer->PlacementIds();
        if (std::find(named.begin(), named.end(), alive->Id()) != named.end()) alive->AddOffer(*offer, false);
    }
    // Comes last, after the shown offers were added; the placement or the controller may have gone
    // meanwhile, so both are checked again.
    if (alive.Get() && bound_.Get()) bound_->RefreshPlacement(alive->Id());
}

void OfferActivationPresenter::OnUnregistered(const OfferPlacementUnregisteredEvent& event) {
    IOfferPlacement* placement = event.Placement.Get();
    // If the weak reference is already empty, placement is null and this only clears dead entries.
    std::erase_if(placements_, [placement](const auto& p) { return p.Get() == nullptr || p.Get() == placement; });
}

}  // namespace game
