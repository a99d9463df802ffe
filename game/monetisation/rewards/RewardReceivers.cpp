/*
 * Carries out reward payments on the running game. Gold and revival kits go straight to the
 * currency controller once the game manager is loaded, and through the reward router before that;
 * provisions, boosts and energy need a loaded manager and are otherwise logged and dropped. Bag
 * items go through the grant service, which reports how many it took, while mail items take the
 * router whether or not the manager is loaded. Battle pass and ad switch are searched for in the
 * controller registry.
 */
#include "game/monetisation/rewards/RewardReceivers.h"

#include <algorithm>
#include <limits>

#include "framework/controllers/ControllersManager.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/RewardGrantRouter.h"
#include "game/items/grants/ItemGrantService.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemController.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "[RewardsController] ";

// The game manager whose progress a grant may change now; null (logged) before it has loaded.
GameManager* LoadedManager(const char* what) {
    // An existing manager is not enough: until IsLoaded the saved progress is still to come and
    // would overwrite the grant.
    GameManager* manager = GameManager::Instance();
    if (manager && manager->IsLoaded()) return manager;
    platform::Log::Error(std::string(kTag) + "No loaded game manager: " + what + " is not paid");
    return nullptr;
}

// A currency before the game manager has loaded waits in the router's list.
void RouteOrKeep(std::int32_t itemId, std::int32_t count, const std::string& source) {
    GameManager* manager = GameManager::Instance();
    // Both a missing manager and a manager without a router lead to Keep, which needs no instance,
    // so the reward is not lost in either case.
    if (RewardGrantRouter* router = manager ? manager->Rewards() : nullptr)
        router->OnRewardGrant(RewardGrantEvent(itemId, count, source));
    else
        RewardGrantRouter::Keep(PendingReward{itemId, count, source});
}

// Finds a receiver by its interface, so the caller need not know which controller implements it.
// Should several be registered, the first in the registry's order is used and the rest are
// ignored.
template <class T>
T* FirstRegistered(framework::ControllersManager* controllers) {
    if (!controllers) return nullptr;
    const std::vector<T*> found = controllers->GetAll<T>();
    return found.empty() ? nullptr : found.front();
}

} // namespace

std::optional<std::uint32_t> GameRewardReceivers::FindItemId(std::string_view name) {
    ItemController* catalogue = ItemController::Controller();
    if (!catalogue) return std::nullopt;
    return catalogue->ItemIdByName(name);
}

void GameRewardReceivers::AddGold(std::int32_t count, const std::string& source) {
    // Zero and negative counts end here, so a reward row can never take gold away, neither
    // directly nor through the router.
    if (count <= 0) return;
    GameManager* manager = GameManager::Instance();
    if (manager && manager->IsLoaded())
        manager->Currency().AddGold(count, source);
    else
        RouteOrKeep(RewardGrantRouter::kGoldItemId, count, source);
}

void GameRewardReceivers::AddReanimators(std::int32_t count, const std::string& source) {
    if (count <= 0) return;
    GameManager* manager = GameManager::Instance();
    if (manager && manager->IsLoaded())
        manager->Currency().AddReanimators(count, source);
    else
        RouteOrKeep(RewardGrantRouter::kReanimatorItemId, count, source);
}

void GameRewardReceivers::AddProvisions(std::int32_t count) {
    GameManager* manager = LoadedManager("provisions");
    if (!manager) return;
    GameManagerCurrencyController& currency = manager->Currency();
    // Summed wide and held to 32 bits, as the provisions are stored.
    const std::int64_t sum = static_cast<std::int64_t>(currency.Provisions()) + count;
    currency.SetProvisions(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

void GameRewardReceivers::ExtendBoost(std::int32_t seconds) {
    if (GameManager* manager = LoadedManager("an experience boost")) manager->Experience().ExtendBoost(seconds);
}

void GameRewardReceivers::AddEnergy(std::int32_t count, const std::string& source) {
    if (GameManager* manager = LoadedManager("energy")) manager->Energy().Add(static_cast<float>(count), true, source);
}

void GameRewardReceivers::ExtendInfiniteEnergy(std::int32_t seconds) {
    if (GameManager* manager = LoadedManager("unlimited energy")) manager->Energy().ExtendInfiniteEnergy(seconds);
}

std::uint32_t GameRewardReceivers::AddToBag(std::uint32_t itemId, std::uint32_t count, const std::string& source) {
    ItemGrantService* grants = ItemGrantService::Instance();
    // Answering 0 means that nothing was taken, which makes RewardsController::PayToBag send the
    // full count to the mail.
    if (!grants) return 0;
    return grants->AddItems(itemId, count, ItemGrantRewardType::NoMultiplierWithPremium, source);
}

void GameRewardReceivers::AddToMail(std::uint32_t itemId, std::int32_t count) {
    // The mail takes no source; the router's list keeps an empty one.
    RouteOrKeep(static_cast<std::int32_t>(itemId), count, std::string());
}

bool GameRewardReceivers::CanAddItems(const std::vector<ItemAmount>& rows) {
    InventoryManager* inventory = InventoryManager::Current();
    // Without an inventory only an empty request fits, so a reward that puts nothing in the bag is
    // not held back.
    if (!inventory) return rows.empty();
    return inventory->CanAddItems(rows, true);
}

bool GameRewardReceivers::CanAddItem(const ItemAmount& row) {
    InventoryManager* inventory = InventoryManager::Current();
    return inventory && inventory->CanAddItem(row);
}

IBattlePassRewards* GameRewardReceivers::BattlePass() { return FirstRegistered<IBattlePassRewards>(controllers_); }

IAdsDisabler* GameRewardReceivers::AdsDisabler() { return FirstRegistered<IAdsDisabler>(controllers_); }

} // namespace game
