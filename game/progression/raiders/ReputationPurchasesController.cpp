#include "game/progression/raiders/ReputationPurchasesController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/progression/raiders/RaiderEvents.h"
#include "game/progression/raiders/RaiderShareController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

framework::EventManager* GameBus() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Bus() : nullptr;
}

std::int32_t Cost(float price, std::uint32_t stack) {
    return static_cast<std::int32_t>(std::floor(price * static_cast<float>(stack)));
}

}  // namespace

void ReputationPurchasesController::OnEnable() {
    framework::EventManager* bus = GameBus();
    if (!bus || bus_.Get()) return;
    bus->Subscribe<ReputationShopState>(this, &ReputationPurchasesController::OnShopState);
    bus->Subscribe<NeedGenerateReputationShopEvent>(this, &ReputationPurchasesController::OnGenerate);
    bus_ = bus;
}

void ReputationPurchasesController::OnDisable() {
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Unsubscribe<ReputationShopState>(this, &ReputationPurchasesController::OnShopState);
        bus->Unsubscribe<NeedGenerateReputationShopEvent>(this, &ReputationPurchasesController::OnGenerate);
    }
    bus_.Reset();
}

void ReputationPurchasesController::OnShopState(const ReputationShopState& e) {
    if (!e.IsSale) OnNeedShowShop.Invoke(e.IsActive, CurrentReputation());
}

void ReputationPurchasesController::OnGenerate(const NeedGenerateReputationShopEvent&) { offer_.clear(); }

float ReputationPurchasesController::GetPurchasePrice(std::uint32_t itemId) const {
    if (const ReputationPurchasesModel* model = Model())
        for (const ReputationPurchasePriceConfig& row : model->PurchasePriceConfig())
            if (row.ItemId == static_cast<std::int32_t>(itemId)) return row.PurchasePrice;
    return 0.0f;
}

ReputationPurchasesController::SalePrices ReputationPurchasesController::GetSalePrices() {
    if (offer_.empty())
        if (const ReputationPurchasesModel* model = Model())
            for (const ReputationPurchasePriceConfig& row : model->PurchasePriceConfig())
                if (row.ItemId >= 0 && std::find(offer_.begin(), offer_.end(), row.ItemId) == offer_.end())
                    offer_.push_back(static_cast<std::uint32_t>(row.ItemId));
    SalePrices prices;
    for (std::uint32_t id : offer_) prices.emplace_back(id, GetPurchasePrice(id));
    return prices;
}

std::int32_t ReputationPurchasesController::Total(const ItemCollectionBase& basket) const {
    std::int32_t total = 0;
    for (std::uint32_t slot = 0; slot < basket.CollectionSize(); ++slot)
        if (const InventoryItemBase* item = basket.Item(slot).item())
            total += Cost(GetPurchasePrice(item->ID()), item->CurrentStackSize());
    return total;
}

std::int32_t ReputationPurchasesController::Purchase(ItemCollectionBase& basket) {
    GameManager* manager = GameManager::Instance();
    InventoryManager* bag = InventoryManager::Current();
    std::int32_t spent = 0;
    const std::int32_t total = Total(basket);
    if (manager && bag && total > 0 && manager->Currency().Reputation() >= total) {
        for (std::uint32_t slot = 0; slot < basket.CollectionSize(); ++slot) {
            InventoryItemBase* item = basket.Item(slot).item();
            if (!item) continue;
            const std::uint32_t id = item->ID();
            const std::string name = item->ItemName();
            const std::int32_t cost = Cost(GetPurchasePrice(id), item->CurrentStackSize());
            // The bag takes the item out of its basket slot; one it refuses stays unpaid.
            if (!bag->AddItem(item, nullptr, kSource)) continue;
            manager->Currency().SetReputation(manager->Currency().Reputation() - cost);
            spent += cost;
            offer_.erase(std::remove(offer_.begin(), offer_.end(), id), offer_.end());
            if (framework::EventManager* bus = GameBus()) bus->Publish(ReputationPurchaseEvent(name, cost));
        }
        platform::Log::Info("[Raiders] bought for " + std::to_string(spent) + " reputation", this);
    }
    OnNeedRepaint.Invoke(CurrentReputation());
    return spent;
}

}  // namespace game
