#include "game/monetisation/placements/PlacementRewardController.h"

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/crafting/speedup/SpeedUpEvent.h"
#include "game/map/popups/BuyEnergyEvents.h"
#include "game/monetisation/placements/AdDebugger.h"
#include "game/monetisation/placements/PlacementAdsController.h"
#include "game/monetisation/placements/PlacementModel.h"
#include "platform/runtime/Log.h"

namespace game {

void PlacementRewardController::UsePlacements(PlacementModel* model) { model_ = model; }

PlacementModel* PlacementRewardController::Model() const {
    if (PlacementModel* model = model_.Get()) return model;
    PlacementAdsController* ads = PlacementAdsController::Current();
    return ads ? ads->GetModel() : nullptr;
}

AdDebugger* PlacementRewardController::Ads() const { return ads_ ? ads_ : AdDebugger::Instance(); }

void PlacementRewardController::Initialize() {
    framework::SceneController<PlacementRewardModel>::Initialize();
    if (AdDebugger* ads = Ads()) ads->IsDisabled = IsDisabledAd();
}

bool PlacementRewardController::IsDisabledAd() const {
    const PlacementRewardModel* model = GetModel();
    return model ? model->Data().IsDisabledAd : disabledAd_;
}

void PlacementRewardController::SetDisabledAd(bool disabled) {
    if (AdDebugger* ads = Ads()) ads->IsDisabled = disabled;
    disabledAd_ = disabled;
    if (PlacementRewardModel* model = GetModel()) model->SetDisabledAd(disabled);
    OnUpdated.Invoke();
}

const AdsPlacementEntity* PlacementRewardController::FindPlacement(std::string_view typeName) const {
    if (PlacementModel* model = Model())
        for (const AdsPlacementEntity& entity : model->Placements())
            if (PlacementTypeName(entity.TypePlacement) == typeName) return &entity;
    return nullptr;
}

bool PlacementRewardController::ShowAd(const AdsPlacementEntity& entity,
                                       std::function<void(services::AdsResult)> done) {
    AdDebugger* ads = Ads();
    if (!ads) return false;
    platform::WeakRef<PlacementRewardController> self(this);
    // The request keeps its own placement, so a later request cannot take its reward.
    const AdsPlacementEntity requested = entity;
    ads->ShowPlacementAd(
        entity.AdsId,
        [self, requested, done = std::move(done)](services::AdsResult result) {
            if (PlacementRewardController* alive = self.Get(); alive && result == services::AdsResult::Finished)
                alive->Pay(requested);
            if (done) done(result);
        },
        std::string(PlacementTypeName(entity.TypePlacement)));
    return true;
}

void PlacementRewardController::Pay(const AdsPlacementEntity& entity) {
    framework::EventManager* bus = GetEventManager();
    GameManager* manager = GameManager::Instance();
    const auto value = static_cast<float>(entity.Value);
    switch (entity.PlacementReward) {
    case PlacementRewardType::RewardFreeItems:
        if (bus) bus->Publish(PlacementStartCraftEvent(value, true));
        break;
    case PlacementRewardType::RewardFreeResources:
        if (bus) bus->Publish(PlacementStartCraftEvent(value, false));
        break;
    case PlacementRewardType::RewardBoostTimeCraft:
        if (bus) bus->Publish(StartSpeedUpEvent(value));
        break;
    case PlacementRewardType::RewardCoins:
        if (manager) manager->Currency().AddGold(entity.Value, kSource);
        break;
    case PlacementRewardType::RewardExpBoost:
        if (manager) manager->Experience().ExtendBoost(entity.Value);
        break;
    case PlacementRewardType::RewardHungerAndWater:
        // The stats section applies its own limits.
        if (manager) {
            GameManagerStatsController& stats = manager->Stats();
            stats.SetFood(stats.Food() + value, true);
            stats.SetWater(stats.Water() + value, true);
        }
        break;
    case PlacementRewardType::RewardShopLot:
        if (bus) bus->Publish(SuccessShopRewardEvent(entity.Value));
        break;
    case PlacementRewardType::RewardEnergy:
        if (bus) bus->Publish(BuyEnergyEvent(entity.Value, kSource));
        break;
    case PlacementRewardType::RewardDoubleDailyReward:
        if (bus) bus->Publish(DoubleDailyRewardEvent());
        break;
    case PlacementRewardType::RewardCraftSpeedUp:
        // The shown craft speed-up popup completes as if paid.
        if (bus) bus->Publish(SpeedUpEvent());
        break;
    default:
        platform::Log::Warning("[PlacementReward] " + std::string(PlacementTypeName(entity.TypePlacement)) +
                               ": reward kind " + std::to_string(static_cast<int>(entity.PlacementReward)) +
                               " pays nothing");
        break;
    }
    if (bus) bus->Publish(PlacementRewardUsedEvent(entity.TypePlacement));
}

} // namespace game
