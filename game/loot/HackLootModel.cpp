/*
 * Sells the opening of a locked box for coins. Initialize registers the object with the engine so
 * that Instance can find it, Inject supplies the currency, and Hack checks the price, announces
 * the press, takes the coins and tells the OnHacked listeners. OnDestroy, also run by the
 * destructor, withdraws the registration.
 */
#include "game/loot/HackLootModel.h"

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/items/ItemWorld.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/HackLootEvents.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace game {

HackLootModel::~HackLootModel() { OnDestroy(); }

HackLootModel* HackLootModel::Instance() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<HackLootModel>() : nullptr;
}

std::function<void(const std::string&)>& HackLootModel::ShopOpener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}

void HackLootModel::Inject() {
    if (GameManager* manager = GameManager::Instance()) currency = &manager->Currency();
}

void HackLootModel::Initialize() {
    if (platform::Engine* engine = platform::Engine::CurrentOrNull()) engine->SetInstance<HackLootModel>(this);
}

void HackLootModel::OnDestroy() {
    // Another model may have registered since; its entry must stay.
    if (platform::Engine* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<HackLootModel>() == this) engine->SetInstance<HackLootModel>(nullptr);
}

framework::EventManager* HackLootModel::Bus() const {
    if (framework::EventManager* bus = GetEventManager()) return bus;
    ItemWorld* world = ItemWorld::Current();
    return world ? world->EventBus() : nullptr;
}

bool HackLootModel::Hack(BoxTrigger& box) {
    // Paid already (-1) or never locked: there is nothing to sell.
    if (box.HackPrice < 1) {
        platform::Log::Info("Box " + box.uniqueName + " is not locked; the hack is refused", this);
        return false;
    }
    const std::int32_t price = box.HackPrice;
    // Without a currency the player counts as having 0 coins. As the price is at least 1 here, the
    // test below then returns, so currency is set whenever SpendGold is reached.
    const std::int32_t coins = currency ? currency->Gold() : 0;
    framework::EventManager* bus = Bus();
    if (bus) bus->Publish(HackClickEvent(price, coins >= price));
    if (coins < price) {
        if (const auto& open = ShopOpener()) open(kShopCategory);
        return false;
    }
    if (bus) bus->Publish(HackedLootEvent(box.uniqueName));
    currency->SpendGold(price, kSource);
    // Set before OnHacked fires, since the loot view reads the price again to see that the box is
    // open.
    box.HackPrice = -1;
    OnHacked.Invoke(box);
    return true;
}

}  // namespace game
