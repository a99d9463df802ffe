#include "game/items/InventoryPlayer.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemTrigger.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/CharacterUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/runtime/Log.h"
#include "ui/general/Player.h"

namespace game {

InventoryPlayer::InventoryPlayer() { characterStats = this; }

InventoryPlayer::~InventoryPlayer() { Release(); }

InventoryPlayer* InventoryPlayer::Of(general::Player* player) {
    return player ? player->GetGameObject().GetComponent<InventoryPlayer>() : nullptr;
}

void InventoryPlayer::Awake() {
    generalPlayer_ = GetGameObject().GetComponent<general::Player>();
    // A spawner may have initialised it first.
    if (dontInitOnCreate || isInitialized_) return;
    if (waitFramesBeforeInit > 0) {
        StartRoutine(WaitThenInit(waitFramesBeforeInit));
        return;
    }
    Init();
}

platform::Routine InventoryPlayer::WaitThenInit(std::uint32_t frames) {
    for (std::uint32_t i = 0; i < frames; ++i) co_await platform::NextFrame();
    // The routine stops with this component, so it still lives here.
    Init();
}

void InventoryPlayer::Init() {
    isInitialized_ = true;
    ItemWorld* world = ItemWorld::Current();
    if (world && world->itemDatabase) {
        provider_ = std::make_unique<StatsProvider>(*world->itemDatabase);
        stats_.dataProviders.push_back(provider_.get());
        stats_.Prepare();
    }
    if (keepAcrossScenes && !GetGameObject().GetTransform().Parent()) platform::DontDestroyOnLoad(GetGameObject());
    characterCollectionName = equipmentCollectionName;
    FindUIElements(false);
    CharacterUI* equipment = characterUI();
    if (!equipment && !equipmentCollectionName.empty())
        platform::Log::Warning("InventoryPlayer finds no equipment collection named " + equipmentCollectionName, this);
    if (equipment) equipment->character(this);
    // This player becomes the current one, and its collections the manager's.
    if (world) world->currentPlayer = this;
    if (InventoryManager* manager = InventoryManager::Current()) {
        for (ItemCollectionBase* collection : inventoryCollections())
            if (!manager->IsLootCollection(*collection)) manager->AddLootCollection(*collection);
        if (equipment) manager->AddEquipmentCollection(*equipment, equipment->collectionPriority);
    }
}

void InventoryPlayer::OnDestroy() { Release(); }

void InventoryPlayer::OnTriggerEnter(platform::Collider& other) { TakeOnContact(other.GetGameObject()); }

void InventoryPlayer::OnTriggerEnter2D(platform::Collider2D& other) { TakeOnContact(other.GetGameObject()); }

bool InventoryPlayer::TakeOnContact(platform::GameObject& object) {
    const ItemWorld* world = ItemWorld::Current();
    if (!world || object.Layer() == world->settings.equipmentLayer) return false;
    ItemTrigger* trigger = object.GetComponent<ItemTrigger>();
    if (!trigger) return false;
    if (!world->settings.pickupAllOnCollision) {
        const InventoryItemBase* item = trigger->item.Get();
        const bool currency = item && item->TypeLogic() == ItemTypeLogic::Currency;
        if (!world->settings.pickupCurrencyOnCollision || !currency) return false;
    }
    return trigger->Use(generalPlayer_);
}

void InventoryPlayer::Release() {
    if (CharacterUI* equipment = characterUI(); equipment && equipment->character() == this) equipment->character(nullptr);
    characterUI_ = nullptr;
    if (ItemWorld* world = ItemWorld::Current(); world && world->currentPlayer == this) world->currentPlayer = nullptr;
}

}  // namespace game
