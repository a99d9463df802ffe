/*
 * Draws the reputation shop's offer, prices it and sells from it against the player's reputation.
 * Bus events open or close the window through ShopStateChanged and have a new offer drawn. The
 * offer lives in the model's saved data, or in ownItems_ without a model, while prices_ holds the
 * prices taken for it. GetSalePrices fills either list when it is empty, and Purchase removes a
 * bought item from both. Total and Purchase round through the same Cost, so the check up front and
 * the charges agree.
 */
#include "game/progression/raiders/ReputationPurchasesController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/progression/raiders/RaiderEvents.h"
#include "game/progression/raiders/RaiderShareController.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {

framework::EventManager* GameBus() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Bus() : nullptr;
}

// Rounds down per stack, not over the whole basket: at a price of 2.5 a stack of 3 costs 7, and
// two such stacks cost 14 rather than 15. A stack whose product is below 1 costs 0.
std::int32_t Cost(float price, std::uint32_t stack) {
    return static_cast<std::int32_t>(std::floor(price * static_cast<float>(stack)));
}

}  // namespace

void ReputationPurchasesController::OnEnable() {
    framework::EventManager* bus = GameBus();
    // Both handlers are subscribed together and bus_ records it, so the second call from Start
    // adds nothing once the first has found a bus.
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

// The offer is written with the game's save points (the quit among them): a
// write here would come after the quit's save and be left unsaved.
void ReputationPurchasesModel::OnDestroyed() {
    StateChanged.Invoke();
    framework::SceneModel::OnDestroyed();
}

void ReputationPurchasesController::OnShopState(const ReputationShopState& e) {
    // Closing passes through here as well, with IsActive false, so the window hears of both.
    if (!e.IsSale) ShopStateChanged.Invoke(e.IsActive, CurrentReputation());
}

void ReputationPurchasesController::OnGenerate(const NeedGenerateReputationShopEvent&) { Regenerate(); }

// Returns the list itself, not a copy: what Regenerate and Purchase change through it is the data
// the model saves.
std::vector<std::int32_t>& ReputationPurchasesController::Items() {
    if (ReputationPurchasesModel* model = Model()) return model->Items();
    return ownItems_;
}

std::vector<std::uint32_t> ReputationPurchasesController::Offer() const {
    const ReputationPurchasesModel* model = Model();
    // The cast is needed because the model's Items() is not const; the list is only read here and
    // copied into the result.
    const std::vector<std::int32_t>& items = model ? const_cast<ReputationPurchasesModel*>(model)->Items() : ownItems_;
    return std::vector<std::uint32_t>(items.begin(), items.end());
}

// Each draw is below the count less one, so the last remaining row is drawn
// only when it is the one left. A table of fewer than eight rows is offered
// whole, where drawing on would find no row.
void ReputationPurchasesController::Regenerate() {
    // A copy, because drawn rows are erased from it and the model's price table must stay whole.
    // Erasing also keeps one row from being drawn twice.
    std::vector<ReputationPurchasePriceConfig> rows;
    if (const ReputationPurchasesModel* model = Model()) rows = model->PurchasePriceConfig();
    std::vector<std::int32_t> items;
    for (std::size_t i = 0; i < ReputationPurchasesModel::kSlotCount && !rows.empty(); ++i) {
        // With three rows left the index is 0 or 1, and with one left it is 0. The loop condition
        // keeps an empty table from reaching this line.
        const int index = platform::Random::Range(0, static_cast<int>(rows.size()) - 1);
        items.push_back(rows[static_cast<std::size_t>(index)].ItemId);
        rows.erase(rows.begin() + index);
    }
    // Replaces the old offer whole; without a model or price rows the new one is empty.
    Items() = std::move(items);
}

void ReputationPurchasesController::AddReputation() {
    if (GameManager* manager = GameManager::Instance())
        manager->Currency().SetReputation(manager->Currency().Reputation() + kReputationGift);
}

// The first row with the id counts. An id without a row, or a missing model, gives 0.
float ReputationPurchasesController::GetPurchasePrice(std::uint32_t itemId) const {
    if (const ReputationPurchasesModel* model = Model())
        for (const ReputationPurchasePriceConfig& row : model->PurchasePriceConfig())
            if (row.ItemId == static_cast<std::int32_t>(itemId)) return row.PurchasePrice;
    return 0.0f;
}

std::optional<std::vector<WhereToFindParameters>> ReputationPurchasesController::GetItemSources(
    const IItemBase& item) const {
    const ReputationPurchasesModel* model = Model();
    if (!model) return std::nullopt;
    const auto& rows = model->PurchasePriceConfig();
    const bool sold = std::any_of(rows.begin(), rows.end(), [&](const ReputationPurchasePriceConfig& row) {
        return row.ItemId == static_cast<std::int32_t>(item.ID());
    });
    // No value, rather than an empty list, tells the caller that the raiders are no source of this
    // item.
    if (!sold) return std::nullopt;
    WhereToFindParameters entry;
    std::string label;
    // A missing or empty translation falls back to the key, so the entry's label is not blank.
    entry.label = platform::LocalizationManager::TryGetTranslation(kSourceLabelKey, label) && !label.empty()
                      ? label
                      : std::string(kSourceLabelKey);
    return std::vector<WhereToFindParameters>{std::move(entry)};
}

ReputationPurchasesController::SalePrices ReputationPurchasesController::GetSalePrices() {
    if (Items().empty()) Regenerate();
    // Prices are taken only while the list is empty, so calls in between return what is left of
    // the first taking. Negative ids are skipped because they do not fit the unsigned item id.
    // Once both lists are empty, the next call draws a new offer and prices it.
    if (prices_.empty())
        for (std::int32_t id : Items())
            if (id >= 0) prices_.emplace_back(static_cast<std::uint32_t>(id), GetPurchasePrice(static_cast<std::uint32_t>(id)));
    return prices_;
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
    // The reputation must cover the whole basket before the first item moves, even though items
    // the bag refuses are not charged. A total of 0 buys nothing.
    if (manager && bag && total > 0 && manager->Currency().Reputation() >= total) {
        for (std::uint32_t slot = 0; slot < basket.CollectionSize(); ++slot) {
            InventoryItemBase* item = basket.Item(slot).item();
            if (!item) continue;
            // Id, name and cost are read before the bag gets the item, so nothing below depends on
            // the item or its stack after the move.
            const std::uint32_t id = item->ID();
            const std::string name = item->ItemName();
            const std::int32_t cost = Cost(GetPurchasePrice(id), item->CurrentStackSize());
            // The bag takes the item out of its basket slot; one it refuses stays unpaid.
            if (!bag->AddItem(item, nullptr, kSource)) continue;
            // The reputation is read anew for each item, so a change made by a listener of the
            // purchase event during the loop is not overwritten.
            manager->Currency().SetReputation(manager->Currency().Reputation() - cost);
            spent += cost;
            // The first match only: an item drawn twice stays on offer once.
            std::vector<std::int32_t>& items = Items();
            // Offer and prices each lose one entry for the id, which keeps the bought item from
            // being listed again by GetSalePrices.
            if (auto it = std::find(items.begin(), items.end(), static_cast<std::int32_t>(id)); it != items.end())
                items.erase(it);
            if (auto it = std::find_if(prices_.begin(), prices_.end(), [id](const auto& p) { return p.first == id; });
                it != prices_.end())
                prices_.erase(it);
            if (framework::EventManager* bus = GameBus()) bus->Publish(ReputationPurchaseEvent(name, cost));
        }
        platform::Log::Info("[Raiders] bought for " + std::to_string(spent) + " reputation", this);
    }
    // Raised even when nothing was bought, so listeners get the current reputation after a failed
    // attempt too.
    BalanceChanged.Invoke(CurrentReputation());
    return spent;
}

}  // namespace game
