/*
 * Turns condition events, frame ticks and purchase records into offer starts, ends and repushes.
 * OnConditionEvent writes new values into the model's conditions, gathers the offers that name a
 * changed triggering condition and hands them to ProcessOffers, then lets ProcessGroups choose for
 * groups with nothing running. Show only announces an offer; its end time is set later, when a
 * view calls MarkShownAtPlacement and the model books the display. The two per-frame lists filled
 * by Show and Update answer HasOfferForPlacement until Update empties them. The time and limit
 * tests read the model without a null check, so callers must make sure it exists.
 */
#include "game/monetisation/offers/OffersController.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace game {

OffersController* OffersController::Current() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<OffersController>() : nullptr;
}

// Registers under two lookups: the engine instance serves Current(), and IExitOffers lets location
// exits ask without knowing this class.
void OffersController::OnCreated() {
    if (auto* engine = platform::Engine::CurrentOrNull()) engine->SetInstance<OffersController>(this);
    IExitOffers::SetCurrent(this);
}

void OffersController::OnDestroy() {
    // Each registration is cleared only if it still points here, so a controller that has since
    // taken the slot keeps it.
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<OffersController>() == this) engine->SetInstance<OffersController>(nullptr);
    if (IExitOffers::Current() == this) IExitOffers::SetCurrent(nullptr);
    Unsubscribe();
    services::SceneServiceController<services::BillingService, OffersModel>::OnDestroy();
}

void OffersController::Subscribe() {
    services::SceneServiceController<services::BillingService, OffersModel>::Subscribe();
    // The flag stops a second call from registering the handlers twice. Without a bus it stays
    // false, so a later call can still subscribe.
    if (framework::EventManager* bus = GetEventManager(); bus && !subscribed_) {
        bus->Subscribe<IConditionEventData>(this, &OffersController::OnConditionEvent);
        bus->Subscribe<OfferRewardClaimRecord>(this, &OffersController::OnOfferPurchased);
        subscribed_ = true;
    }
}

void OffersController::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager(); bus && subscribed_) {
        bus->Unsubscribe<IConditionEventData>(this, &OffersController::OnConditionEvent);
        bus->Unsubscribe<OfferRewardClaimRecord>(this, &OffersController::OnOfferPurchased);
    }
    // Cleared even when the bus is already gone, so that a later Subscribe registers again.
    subscribed_ = false;
    services::SceneServiceController<services::BillingService, OffersModel>::Unsubscribe();
}

bool OffersController::IsStoreConnected() const {
    // An injected check replaces the billing service entirely; without one, a missing service
    // counts as not connected.
    if (connected_) return connected_();
    const services::BillingService* billing = GetService();
    return billing && billing->IsConnected();
}

// The pointers are borrowed from the model, which owns the offers, and the list is a snapshot. It
// is empty when there is no model.
std::vector<OfferEntity*> OffersController::AllOffers() const {
    std::vector<OfferEntity*> all;
    if (const OffersModel* model = GetModel())
        for (const auto& offer : model->Offers()) all.push_back(offer.get());
    return all;
}

// An offer without an end time is neither expired nor active. Both comparisons are strict, so at
// the exact end moment neither holds: with an end of 12:00:00, it is active before that moment and
// expired after it.
bool OffersController::IsExpired(const OfferEntity& offer) const {
    return offer.AvailableUntil() && *offer.AvailableUntil() < GetModel()->LocalNow();
}

bool OffersController::IsActive(const OfferEntity& offer) const {
    return offer.AvailableUntil() && *offer.AvailableUntil() > GetModel()->LocalNow();
}

// An offer with no conditions passes, because all_of is true for an empty list.
bool OffersController::ConditionsMet(const OfferEntity& offer) const {
    const auto& conditions = offer.Conditions();
    return std::all_of(conditions.begin(), conditions.end(), [](const OfferCondition* c) { return c->IsActive(); });
}

// Forced conditions work as vetoes: a single active one blocks the offer, and an empty list blocks
// nothing.
bool OffersController::ForcedConditionsAllow(const OfferEntity& offer) const {
    const auto& forced = offer.ForcedCondition();
    return std::none_of(forced.begin(), forced.end(), [](const OfferCondition* c) { return c->IsActive(); });
}

bool OffersController::CanActivate(const OfferEntity& offer) const {
    // A purchase limit of -1 means unlimited. With a limit of 2, counts 0 and 1 pass and 2 is
    // refused.
    if (offer.PurchaseLimit() != -1 && offer.PurchaseCount() >= offer.PurchaseLimit()) return false;
    // An end time means the offer has already started, so it cannot start again until a purchase
    // or Deactivate clears that time.
    if (offer.IsExcluded() || offer.AvailableUntil()) return false;
    const bool limit = GetModel()->IsShowLimitReached(offer.OfferId());
    // No next start time means no cooldown is pending, which leaves the show limit as the last
    // test. Otherwise the cooldown must also lie strictly in the past.
    if (!offer.NextAvailableAt()) return !limit;
    return *offer.NextAvailableAt() < GetModel()->LocalNow() && !limit;
}

bool OffersController::IsAvailable(const OfferEntity& offer) const {
    return ConditionsMet(offer) && CanActivate(offer) && !IsExpired(offer) && ForcedConditionsAllow(offer);
}

// The model changes first, so listeners see the offer already ended. The event is raised even if
// the model knew no such offer, and the caller must have checked that a model exists.
void OffersController::Deactivate(std::int32_t offerId) {
    GetModel()->Deactivate(offerId);
    OfferDeactivated.Invoke(offerId);
}

void OffersController::Show(OfferEntity& offer) {
    // An offer that is not yet running is announced as a repush as well, so it reaches its repush
    // placements along with its ordinary ones. A running offer only raises OfferShown.
    if (!IsActive(offer)) {
        repushedThisFrame_.push_back(&offer);
        OfferRepushed.Invoke(offer);
    }
    shownThisFrame_.push_back(&offer);
    OfferShown.Invoke(offer);
}

void OffersController::OnConditionEvent(const IConditionEventData& event) {
    OffersModel* model = GetModel();
    if (!model || !model->IsInitialized()) return;
    // The member serves as a reusable buffer, which a nested call of this handler clears and
    // refills.
    triggered_.clear();
    for (const auto& condition : model->Conditions()) {
        if (condition->Type() != event.Type()) continue;
        // The value is stored even for a condition that does not trigger offers, since
        // ConditionsMet reads those too. Offers are processed only after the loop, when all
        // conditions of this event type hold the new value.
        condition->SetValue(event.ConditionData());
        if (!condition->IsTriggeringOffers()) continue;
        for (const auto& offer : model->Offers()) {
            const auto& conditions = offer->Conditions();
            if (std::find(conditions.begin(), conditions.end(), condition.get()) != conditions.end())
                triggered_.push_back(offer.get());
        }
    }
    // A handler may raise another condition event (a purchase's OfferBought does): work on a copy.
    const std::vector<OfferEntity*> triggered = triggered_;
    ProcessOffers(triggered);
    if (!triggered.empty()) ProcessGroups();
}

void OffersController::ProcessOffers(const std::vector<OfferEntity*>& offers) {
    OffersModel* model = GetModel();
    if (!model || !IsStoreConnected()) return;
    for (OfferEntity* offer : offers) {
        // Ending comes before any start. An active forced condition ends the offer even if it has
        // time left, and Deactivate starts its cooldown from now.
        if (IsExpired(*offer) || !ForcedConditionsAllow(*offer)) {
            Deactivate(offer->OfferId());
            continue;
        }
        if (model->GetGroup(*offer) && !IsActive(*offer)) continue;  // the group decides
        // A running offer is announced again without rechecking its conditions; only a start needs
        // the conditions, limits and cooldown.
        if (IsActive(*offer) || (ConditionsMet(*offer) && CanActivate(*offer))) Show(*offer);
    }
}

void OffersController::ProcessGroups() {
    OffersModel* model = GetModel();
    if (!model) return;
    for (const OfferGroup& group : model->Groups()) {
        // At most one offer of a group is meant to run, so a group with a running offer is left
        // alone.
        if (model->IsGroupActive(group)) continue;
        if (!std::all_of(group.Conditions.begin(), group.Conditions.end(),
                         [](const OfferCondition* c) { return c->IsActive(); }))
            continue;
        // The fallback is used once every offer of the group has been shown at least once; until
        // then the least shown one is picked below.
        OfferEntity* candidate = group.FallbackOffer;
        const bool allShown = std::all_of(group.Offers.begin(), group.Offers.end(),
                                          [](const OfferEntity* o) { return o->ShownCount() > 0; });
        if (!allShown) {
            candidate = nullptr;
            // The strict comparison keeps the first offer on a tie: shown counts 2, 0, 0 pick the
            // second offer.
            for (OfferEntity* offer : group.Offers)
                if (!candidate || offer->ShownCount() < candidate->ShownCount()) candidate = offer;
        }
        // If the chosen offer cannot start, the group waits; the next least shown offer is not
        // tried instead.
        if (!candidate || !ConditionsMet(*candidate) || !CanActivate(*candidate)) continue;
        // The other members are deactivated, which restarts their cooldown from now even if they
        // were not running.
        for (OfferEntity* offer : group.Offers) {
            if (offer == candidate)
                Show(*offer);
            else
                Deactivate(offer->OfferId());
        }
    }
}

void OffersController::Update() {
    OffersModel* model = GetModel();
    if (model && model->IsInitialized()) {
        // Repush cooldowns are written with the trusted clock in OffersModel::OnShown, so they are
        // compared with that clock here, while end times use the local one.
        const platform::DateTime now = model->TrustedNow();
        // ActiveOffers returns a separate list, so Deactivate can clear an end time without
        // disturbing the loop.
        for (OfferEntity* offer : model->ActiveOffers()) {
            if (IsExpired(*offer)) {
                Deactivate(offer->OfferId());
                continue;
            }
            // An offer without push conditions is skipped here, as all_of on an empty list would
            // otherwise repush it on every pass.
            if ((offer->RepushCooldown() && *offer->RepushCooldown() > now) || offer->PushConditions().empty())
                continue;
            const auto& push = offer->PushConditions();
            const bool hold = std::all_of(push.begin(), push.end(), [](const OfferCondition* c) {
                return c->IsActive() && c->IsTriggeringOffers();
            });
            // Raising the event does not start the cooldown. That happens when a view reports a
            // display at a repush placement, so until then the event comes again on each pass
            // while the conditions hold.
            if (hold && IsActive(*offer)) {
                repushedThisFrame_.push_back(offer);
                OfferRepushed.Invoke(*offer);
            }
        }
    }
    // Cleared last, so that handlers of OfferRepushed in the loop above still find the offer
    // through HasOfferForPlacement.
    shownThisFrame_.clear();
    repushedThisFrame_.clear();
}

void OffersController::OnOfferPurchased(const OfferRewardClaimRecord& record) {
    OffersModel* model = GetModel();
    OfferEntity* offer = model ? model->FindOffer(record.OfferId) : nullptr;
    if (!offer) {
        platform::Log::Error(std::string(OffersModel::kTag) + " A purchase of offer " + std::to_string(record.OfferId) +
                             ", which is not running: nothing is booked");
        return;
    }
    // The exclusions are copied before the purchase is booked and the handlers run.
    const std::vector<std::int32_t> excluded = offer->ExcludedOffers();
    // Booking comes before the events, so handlers already see the raised purchase count and the
    // cleared end time.
    model->OnPurchased(record.OfferId);
    platform::Log::Info("Purchase Offer " + std::to_string(record.OfferId));
    OfferPurchased.Invoke(record.OfferId);
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(OfferBoughtCondition(record.OfferId));
    // Exclusions are applied after the events, so an excluded offer that became active while they
    // were handled is ended too.
    for (const auto& other : model->Offers())
        if (std::find(excluded.begin(), excluded.end(), other->OfferId()) != excluded.end())
            Deactivate(other->OfferId());
}

void OffersController::RefreshPlacement(OfferPlacementId placement) {
    std::vector<OfferEntity*> offers;
    for (OfferEntity* offer : AllOffers()) {
        const auto& ids = offer->PlacementIds();
        // None stands for no filter, so all offers are processed.
        if (placement == OfferPlacementId::None || std::find(ids.begin(), ids.end(), placement) != ids.end())
            offers.push_back(offer);
    }
    ProcessOffers(offers);
}

void OffersController::MarkShownAtPlacement(std::int32_t offerId, std::int32_t placement) {
    OffersModel* model = GetModel();
    OfferEntity* offer = model ? model->FindOffer(offerId) : nullptr;
    if (!offer) return;
    // An empty set marks the first display since the last purchase or deactivation, and only that
    // one publishes the record. The test must come before OnShown, which adds the placement.
    if (offer->ActivatedPlacements().empty())
        if (framework::EventManager* bus = GetEventManager()) bus->Publish(OfferIdRecord(offerId));
    model->OnShown(offerId, {placement});
}

void OffersController::RequestPurchase(const OfferEntity& offer, const std::string& placement) {
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(OfferPurchaseRequest(offer.OfferId(), offer.RewardId(), placement));
}

void OffersController::SetPlacementState(OfferPlacementId placement, bool shown) {
    const auto name = platform::EnumNames<OfferPlacementId>::Name(placement);
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(OfferPlacementStateRecord(name ? std::string(*name) : std::string(), shown));
    // The set is updated before PlacementStateChanged, so its listeners read the new state from
    // OfferPlacementIds.
    if (shown)
        activePlacements_.insert(placement);
    else
        activePlacements_.erase(placement);
    PlacementStateChanged.Invoke(placement, shown);
}

bool OffersController::HasOfferForPlacement(OfferPlacementId placement) const {
    auto holds = [placement](const std::vector<OfferPlacementId>& ids) {
        return std::find(ids.begin(), ids.end(), placement) != ids.end();
    };
    // Shown offers are matched by their ordinary placements and repushed ones by their repush
    // placements. An offer that Show put into both lists can match through either.
    return std::any_of(shownThisFrame_.begin(), shownThisFrame_.end(),
                       [&](const OfferEntity* o) { return holds(o->PlacementIds()); }) ||
           std::any_of(repushedThisFrame_.begin(), repushedThisFrame_.end(),
                       [&](const OfferEntity* o) { return holds(o->RepushPlacementIds()); });
}

bool OffersController::IsShownAtPlacement(OfferPlacementId placement) const {
    const auto value = static_cast<std::int32_t>(placement);
    for (const OfferEntity* offer : AllOffers())
        if (offer->ActivatedPlacements().contains(value)) return true;
    return false;
}

// Skips conditions, limits and cooldown. The offer still becomes active only once a view reports
// it shown.
bool OffersController::DebugActivateOffer(std::int32_t offerId) {
    OfferEntity* offer = GetModel() ? GetModel()->FindOffer(offerId) : nullptr;
    if (!offer) return false;
    Show(*offer);
    return true;
}

bool OffersController::DebugDeactivateOffer(std::int32_t offerId) {
    // The model is checked here because Deactivate uses it unchecked.
    if (!GetModel() || !GetModel()->FindOffer(offerId)) return false;
    Deactivate(offerId);
    return true;
}

services::Result OffersController::DebugResetOffers() { return services::Result(false, "not supported"); }

void OffersController::DebugResetAllOffers() {
    const services::Result result = DebugResetOffers();
    if (result.IsFailed()) platform::Log::Info("[OffersController] Reset offers: " + result.Error, this);
}

// True means only that a model exists; with the store disconnected ProcessOffers does nothing.
bool OffersController::DebugRefresh() {
    if (!GetModel()) return false;
    ProcessOffers(AllOffers());
    return true;
}

} // namespace game
