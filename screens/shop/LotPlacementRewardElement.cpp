/*
 * Shows a shop lot that is paid for by watching an ad as ready or as waiting with a timer.
 * InitializeLot maps the lot to an ad placement, and Initialize reads that placement's state,
 * listens for its changes and passes the result to Show. A change event or a new Subscribe runs
 * Initialize again with the stored placement.
 */
#include "screens/shop/LotPlacementRewardElement.h"

#include "game/monetisation/placements/PlacementModel.h"
#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/PurchaseLotsModel.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/widgets/Button.h"

namespace game::shop {

void LotPlacementRewardElement::InitializeLot(LotEntity& lot) {
    BaseLotUIElement::InitializeLot(lot);
    std::optional<PlacementType> found;
    const PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController();
    const PurchaseLotsModel* lots = purchases ? purchases->GetModel() : nullptr;
    // Only the lot's first purchase option is considered; a lot without options ends up with no
    // placement.
    const PurchaseOptionConfig* option =
        lots && !lot.PurchaseOptionIds().empty() ? lots->FindOption(lot.PurchaseOptionIds().front()) : nullptr;
    const PlacementAdsController* ads = IControllerHandler<PlacementAdsController>::GetController();
    const PlacementModel* model = ads ? ads->GetModel() : nullptr;
    if (option && model)
        for (const AdsPlacementEntity& entity : model->Placements())
            if (PlacementTypeName(entity.TypePlacement) == option->AdsPlacement) found = entity.TypePlacement;
    Initialize(found);
}

// Looked up afresh at each call, so no pointer into the model is kept.
AdsPlacementEntity* LotPlacementRewardElement::Entity() const {
    if (!placement_) return nullptr;
    PlacementAdsController* ads = IControllerHandler<PlacementAdsController>::GetController();
    PlacementModel* model = ads ? ads->GetModel() : nullptr;
    return model ? model->FindPlacement(*placement_) : nullptr;
}

void LotPlacementRewardElement::Initialize(std::optional<PlacementType> placement) {
    // Dropping the old connection first leaves at most one, however often this runs, and none when
    // the new placement has no entity.
    changed_.Disconnect();
    placement_ = placement;
    AdsPlacementEntity* entity = Entity();
    // A lot with no known placement is shown as ready, so its button stays usable.
    if (!entity) {
        Show(true);
        return;
    }
    // The event's own value is ignored; the entity is read again, because readiness also depends
    // on IsDisabled.
    changed_ = entity->OnChangeActive.Connect([this](bool) { Initialize(placement_); });
    if (entity->IsActive && !entity->IsDisabled) {
        Show(true);
        return;
    }
    Show(false);
    if (hud::TimerText* text = timer.Get()) {
        const PlacementAdsController* ads = IControllerHandler<PlacementAdsController>::GetController();
        const PlacementModel* model = ads ? ads->GetModel() : nullptr;
        // With 90000 ms left the timer is set to 1 minute 30 seconds; a missing model or cooldown
        // gives zero.
        const std::int64_t left =
            model ? model->GetCooldownRemainingMs(*placement_, PlacementAdsController::GameNowMs()).value_or(0) : 0;
        // A type never rewarded reports a hugely negative cooldown: nothing is left.
        text->Set(platform::TimeSpan::FromMilliseconds(static_cast<double>(left > 0 ? left : 0)));
    }
}

// The two object lists are always switched to opposite states, and the button takes taps only when
// ready.
void LotPlacementRewardElement::Show(bool ready) {
    ready_ = ready;
    for (const auto& object : readyObjects)
        if (platform::GameObject* shown = object.Get()) shown->SetActive(ready);
    for (const auto& object : notReadyObjects)
        if (platform::GameObject* shown = object.Get()) shown->SetActive(!ready);
    if (platform::Button* tap = button.Get()) tap->SetInteractable(ready);
}

void LotPlacementRewardElement::Subscribe() {
    BaseLotUIElement::Subscribe();
    // Unsubscribe dropped the change connection, so the state is read again here. Without a lot
    // there is nothing to evaluate yet.
    if (Lot()) Initialize(placement_);
}

void LotPlacementRewardElement::Unsubscribe() {
    changed_.Disconnect();
    BaseLotUIElement::Unsubscribe();
}

void LotPlacementRewardElement::OnDestroy() { changed_.Disconnect(); }

}  // namespace game::shop
