#include "game/monetisation/placements/PlacementRewardController.h"

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/crafting/speedup/SpeedUpEvent.h"
#include "game/map/popups/BuyEnergyEvents.h"
#include "game/monetisation/placements/AdDebugger.h"
#include "game/monetisation/placements/PlacementModel.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"

namespace game {
namespace {

constexpr const char* kShopLotAd = "RewardShopLot";
constexpr const char* kSource = "PlacementReward";
// The amount the energy ad announces; the buy-energy popup adds its own balance value.
constexpr std::int32_t kEnergyAdAmount = 20;

} // namespace

PlacementRewardController::PlacementRewardController() {
    for (std::int32_t type = 0; type < kPlacementTypeCount; ++type) {
        AdsPlacementEntity entity;
        entity.TypePlacement = static_cast<PlacementType>(type);
        const std::int32_t shopLot = type - static_cast<std::int32_t>(PlacementType::ShopLotReserved_1) + 1;
        if (shopLot >= 1 && shopLot <= 10) {
            entity.AdsId = kShopLotAd;
            entity.PlacementReward = PlacementRewardType::RewardShopLot;
            entity.Value = shopLot;
        } else if (entity.TypePlacement == PlacementType::GlobalMapBuyEnergy) {
            entity.AdsId = "RewardEnergy";
            entity.PlacementReward = PlacementRewardType::RewardEnergy;
            entity.Value = kEnergyAdAmount;
        } else if (entity.TypePlacement == PlacementType::CraftSpeedUp) {
            entity.AdsId = "RewardCraftSpeedUp";
            entity.PlacementReward = PlacementRewardType::RewardCraftSpeedUp;
        } else {
            // Not paid here yet; named so that a request still reaches a known ad.
            entity.AdsId = std::string(PlacementTypeName(entity.TypePlacement));
        }
        placements_.push_back(std::move(entity));
    }
}

void PlacementRewardController::UsePlacements(PlacementModel* model) { model_ = model; }

AdDebugger* PlacementRewardController::Ads() const { return ads_ ? ads_ : AdDebugger::Instance(); }

void PlacementRewardController::SetDisabledAd(bool disabled) {
    disabledAd_ = disabled;
    if (AdDebugger* ads = Ads()) ads->IsDisabled = disabled;
    OnUpdated.Invoke();
}

const AdsPlacementEntity* PlacementRewardController::FindPlacement(std::string_view typeName) const {
    if (PlacementModel* model = model_.Get())
        for (const AdsPlacementEntity& entity : model->Placements())
            if (PlacementTypeName(entity.TypePlacement) == typeName) return &entity;
    for (const AdsPlacementEntity& entity : placements_)
        if (PlacementTypeName(entity.TypePlacement) == typeName) return &entity;
    return nullptr;
}

bool PlacementRewardController::ShowAd(const AdsPlacementEntity& entity,
                                       std::function<void(services::AdsResult)> done) {
    AdDebugger* ads = Ads();
    if (!ads) return false;
    platform::WeakRef<PlacementRewardController> self(this);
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
    switch (entity.PlacementReward) {
    case PlacementRewardType::RewardCoins:
        if (manager) manager->Currency().AddGold(entity.Value, kSource);
        break;
    case PlacementRewardType::RewardExpBoost:
        if (manager) manager->Experience().ExtendBoost(entity.Value);
        break;
    case PlacementRewardType::RewardHungerAndWater:
        if (manager) {
            GameManagerStatsController& stats = manager->Stats();
            stats.SetFood(stats.Food() + static_cast<float>(entity.Value), true);
            stats.SetWater(stats.Water() + static_cast<float>(entity.Value), true);
        }
        break;
    case PlacementRewardType::RewardShopLot:
        if (bus) bus->Publish(SuccessShopRewardEvent(entity.Value));
        break;
    case PlacementRewardType::RewardEnergy:
        if (bus) bus->Publish(BuyEnergyEvent(entity.Value, kSource));
        break;
    case PlacementRewardType::RewardCraftSpeedUp:
        // The shown craft speed-up popup completes as if paid.
        if (bus) bus->Publish(SpeedUpEvent());
        break;
    default:
        platform::Log::Warning("[PlacementReward] " + std::string(PlacementTypeName(entity.TypePlacement)) +
                               " pays nothing in this build");
        break;
    }
    if (bus) bus->Publish(PlacementRewardUsedEvent(entity.TypePlacement));
}

} // namespace game
