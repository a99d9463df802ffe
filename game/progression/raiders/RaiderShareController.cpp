/*
 * Connects the sale messages on the game bus to the loot share window and settles the share.
 * Opening and closing arrive through OnShopState and leave as OnNeedShowShop, while prices and
 * rewards come from RaiderShareRules, run over the tables of the neighbouring RaiderShareModel.
 * RewardFor needs the items still in the share, so it has to run before Give, which takes the
 * reward as passed and empties the share. Give and Refuse both set the raider status and clear the
 * share-loot task.
 */
#include "game/progression/raiders/RaiderShareController.h"

#include <cmath>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/progression/raiders/RaiderEvents.h"
#include "game/progression/raiders/RaiderQuests.h"
#include "game/progression/raiders/RaiderShareModel.h"
#include "game/progression/raiders/RaiderShareRules.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

constexpr const char* kReturnSource = "Raiders";

framework::EventManager* GameBus() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Bus() : nullptr;
}

void SetRaiderStatus(std::int32_t status) {
    if (GameManager* manager = GameManager::Instance()) manager->Raiders().SetRaiderStatus(status);
}

}  // namespace

void PublishRaiderMessage(const std::string& key) {
    const std::string text = platform::LocalizationManager::GetTranslation(key);
    if (text.empty()) return;
    if (framework::EventManager* bus = GameBus()) bus->Publish(MessageEvent(text));
}

// Reads as 0 while there is no game manager. The reputation shop's controller uses it too, for the
// figures it sends its window.
std::int32_t CurrentReputation() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Currency().Reputation() : 0;
}

void RaiderShareController::Awake() { instance_ = this; }

void RaiderShareController::OnEnable() {
    framework::EventManager* bus = GameBus();
    // A held bus means the handler is already subscribed. Start calls this method again, and
    // without the check the handler would be subscribed twice.
    if (!bus || bus_.Get()) return;
    bus->Subscribe<ReputationShopState>(this, &RaiderShareController::OnShopState);
    bus_ = bus;
}

void RaiderShareController::OnDisable() {
    if (framework::EventManager* bus = bus_.Get())
        bus->Unsubscribe<ReputationShopState>(this, &RaiderShareController::OnShopState);
    bus_.Reset();
}

void RaiderShareController::OnDestroy() {
    // Running after an earlier OnDisable does no harm: bus_ is empty by then, so nothing is
    // unsubscribed twice.
    OnDisable();
    // Awake lets the latest controller take the instance, so an older one being destroyed must not
    // clear its successor.
    if (instance_.Get() == this) instance_.Reset();
}

const RaiderShareModel* RaiderShareController::Model() const { return GetComponent<RaiderShareModel>(); }

void RaiderShareController::OnShopState(const ReputationShopState& e) {
    if (e.IsSale) OnNeedShowShop.Invoke(e.IsActive, CurrentReputation());
}

float RaiderShareController::GetSalePrice(std::int32_t itemId) const {
    const RaiderShareModel* model = Model();
    return model ? RaiderShareRules::SalePrice(model->SaleConfig(), itemId) : 0.0f;
}

// A missing model ends like an empty table, with null and the logged error. The row points into
// the model's table, so it must not be kept past the next balance injection, which replaces that
// table.
const ReputationResultSaleConfig* RaiderShareController::GetResultRow(float value) const {
    const RaiderShareModel* model = Model();
    const ReputationResultSaleConfig* row = model ? RaiderShareRules::ResultRow(model->ResultSaleConfig(), value) : nullptr;
    if (!row)
        platform::Log::Error("[Raiders] the table ReputationResultSaleConfig has no rows; the share pays nothing", this);
    return row;
}

float RaiderShareController::ShareValue(const ItemCollectionBase& share) const {
    const RaiderShareModel* model = Model();
    return model ? RaiderShareRules::ShareValue(model->SaleConfig(), share) : 0.0f;
}

std::int32_t RaiderShareController::RewardFor(const ItemCollectionBase& share) const {
    const float value = ShareValue(share);
    // A worthless share stops before the lookup, which would otherwise hand it a row and perhaps
    // its coins. It also logs no error when the table is empty.
    if (value <= 0.0f) return 0;
    const ReputationResultSaleConfig* row = GetResultRow(value);
    return row ? row->CountCoins : 0;
}

void RaiderShareController::Give(ItemCollectionBase& share, std::int32_t reward) {
    // The items are given away, whatever the share pays.
    std::vector<InventoryItemBase*> given;
    for (std::uint32_t slot = 0; slot < share.CollectionSize(); ++slot)
        if (InventoryItemBase* item = share.Item(slot).item()) given.push_back(item);
    // The item pointers are gathered before this, since the emptied slots can no longer supply
    // them for the destruction below.
    share.Clear(true);
    if (ItemWorld* world = ItemWorld::Current())
        for (InventoryItemBase* item : given) world->Destroy(item);
    if (reward != 0) {
        // Without a manager the reputation and the status stay as they are, but the notice and the
        // steps after it still run.
        if (GameManager* manager = GameManager::Instance())
            manager->Currency().SetReputation(manager->Currency().Reputation() + reward);
        PublishRaiderMessage(kPaidNotice);
        SetRaiderStatus(kPaid);
    } else {
        PublishRaiderMessage(kUnpaidNotice);
        SetRaiderStatus(kUnpaid);
    }
    // The items may be destroyed by now; only the number of pointers is read, never the pointers
    // themselves.
    platform::Log::Info("[Raiders] share of " + std::to_string(given.size()) + " stacks paid " +
                            std::to_string(reward) + " reputation",
                        this);
    RaiderQuests::Current().ClearRaiderShareLoot();
    if (framework::EventManager* bus = GameBus()) bus->Publish(ShareWithRaidersEvent());
}

// Leaves the share's items alone and, unlike Give, publishes no ShareWithRaidersEvent.
void RaiderShareController::Refuse() {
    PublishRaiderMessage(kUnpaidNotice);
    SetRaiderStatus(kUnpaid);
    RaiderQuests::Current().ClearRaiderShareLoot();
}

void RaiderShareController::ReturnItems(ItemCollectionBase& share) {
    InventoryManager* bag = InventoryManager::Current();
    // With no bag to take them, all items stay in the share.
    if (!bag) return;
    // A returned item leaves its slot with its removal event; one that does not fit stays.
    for (std::uint32_t slot = 0; slot < share.CollectionSize(); ++slot)
        if (InventoryItemBase* item = share.Item(slot).item()) bag->AddItem(item, nullptr, kReturnSource);
}

void RaiderShareController::ShareChanged() { OnNeedRepaint.Invoke(CurrentReputation()); }

}  // namespace game
