/*
 * Compares the player's gold with the cancel price, then either opens the shop or announces the
 * payment, spends the gold, sets the raider status and ends the raider wave over the event bus,
 * and finally reports the outcome.
 */
#include "game/map/waves/RaidersController.h"

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/crafting/GameEventRecords.h"
#include "game/map/travel/IShopOpener.h"
#include "game/map/waves/LocationWaveController.h"
#include "game/map/waves/WaveEvents.h"

namespace game {

void RaidersController::CancelAttack(const std::function<void(bool)>& callback) {
    GameManager* manager = GameManager::Instance();
    // Exactly 200 gold is enough. A missing manager counts as too little, so the else branch can
    // use manager without a null test.
    const bool enough = manager && manager->Currency().Gold() >= kCancelCost;
    if (!enough) {
        OpenShopAtCategory(GetControllersManager(), "Coins", "RaidersController");
    } else {
        if (framework::EventManager* bus = GetEventManager()) {
            RaiderAttackCancelledEvent paid;
            paid.GoldPaid = kCancelCost;
            bus->Publish(paid);
        }
        manager->Currency().SpendGold(kCancelCost, "Raiders/CancelAttack");
        manager->Raiders().SetRaiderStatus(kStatusAfterCancel);
        if (framework::EventManager* bus = GetEventManager())
            bus->Publish(EndWaveCommandEvent(LocationWaveController::kRaiderWave));
    }
    // Runs on both paths; false means the shop was opened, not that gold was bought there.
    if (callback) callback(enough);
}

} // namespace game
