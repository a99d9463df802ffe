#include "game/items/grants/ItemGrantService.h"

#include <cmath>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemEvents.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace game {

ItemGrantService::~ItemGrantService() { Release(); }

ItemGrantService* ItemGrantService::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<ItemGrantService>() : nullptr;
}

void ItemGrantService::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager())
        if (StatusStatsProvider* provider = controllers->Get<StatusStatsProvider>()) stats_ = provider;
}

void ItemGrantService::Initialize() {
    platform::Engine::Current().SetInstance<ItemGrantService>(this);
    if (StatusStatsProvider* provider = stats_.Get()) resource_ = &provider->GetStat(kResourceStat);
}

void ItemGrantService::OnDestroy() { Release(); }

void ItemGrantService::Release() {
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<ItemGrantService>() == this) engine->SetInstance<ItemGrantService>(nullptr);
}

game::GameManager* ItemGrantService::GameManager() const { return GameManager::Instance(); }

std::string ItemGrantService::CurrentLocation() const {
    game::GameManager* manager = GameManager();
    return manager ? manager->Map().CurrentLocation() : std::string();
}

bool ItemGrantService::CanAddItems(std::uint32_t itemId, std::uint32_t itemCount) const {
    InventoryManager* inventory = InventoryManager::Current();
    return inventory && inventory->CanAddItem(ItemAmount(itemId, itemCount));
}

std::uint32_t ItemGrantService::GrantedCount(std::uint32_t itemCount, ItemGrantRewardType rewardType) const {
    if (rewardType != ItemGrantRewardType::MultiplierWithPremium) return itemCount;
    // The modifier lives as long as its provider; a provider gone means no bonus.
    const float value = stats_.Get() && resource_ ? resource_->Value : 0.0f;
    const float count = static_cast<float>(itemCount);
    const float raised = std::trunc(count * value / 100.0f + count);
    // A bonus of -100 percent or less would go below zero: nothing is granted then.
    if (!(raised > 0.0f)) return 0;
    if (raised >= 4294967296.0f) return 0xFFFFFFFFu;
    return static_cast<std::uint32_t>(raised);
}

std::uint32_t ItemGrantService::AddItems(std::uint32_t itemId, std::uint32_t itemCount,
                                         ItemGrantRewardType rewardType, const std::string& source) {
    const std::uint32_t count = GrantedCount(itemCount, rewardType);
    const ItemAmount unit(itemId, 1);
    if (count == 0) return 0;
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) return 0;
    std::uint32_t added = 0;
    // The fit is tested before every unit, never for the whole count.
    while (added < count && inventory->CanAddItem(unit)) {
        inventory->AddItem(unit, source);
        ++added;
    }
    if (added == 0) return 0;

    framework::EventManager* bus = GetEventManager();
    if (!bus)
        if (GameCore* core = GameCore::Instance()) bus = core->Bus();
    // The companion's quest chain recounts its collect quests on this record.
    // The record's source stays empty: the tag went with each unit to the collection that took it.
    if (bus) bus->Publish(ItemEventRecord(itemId, CurrentLocation(), "", static_cast<std::int32_t>(added)));
    const IItemBase* definition = ItemController::Controller() ? ItemController::Controller()->TryGetItemConfig(itemId) : nullptr;
    const std::string name = definition ? definition->NameLocalize() : std::string();
    const std::string icon = definition && definition->ItemIcon() ? definition->ItemIcon()->Name() : std::string();
    if (bus) bus->Publish(ItemNoticeEvent(name, icon, added));
    platform::Log::Info("+" + std::to_string(added) + " " + name, this);
    if (bus) bus->Publish<InventoryChangedSignal>();
    return added;
}

bool ItemGrantService::Pickup(InventoryItemBase& item) {
    if (!CanAddItems(item.ID(), 1)) return false;
    AddItems(item.ID(), item.CurrentStackSize(), ItemGrantRewardType::NoMultiplierWithPremium, kPickupSource);
    if (ItemCollectionBase* from = item.ItemCollection;
        from && item.ItemIndex < from->CollectionSize() && from->Item(item.ItemIndex).item() == &item)
        from->RemoveItem(item);
    if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(&item);
    return true;
}

} // namespace game
