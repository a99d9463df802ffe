#include "game/items/InventoryRoot.h"

#include "game/core/GameCore.h"
#include "game/items/grants/ItemGrantService.h"
#include "game/items/InventoryErrors.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/collections/InventoryUI.h"
#include "game/items/collections/PrefsCollectionSaver.h"
#include "game/items/InventoryManager.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/ItemController.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/ItemModel.h"
#include "game/items/catalogue/ItemTables.h"
#include "game/items/kinds/ItemKindServices.h"
#include "game/items/kinds/ItemKindTemplates.h"
#include "game/items/ItemWorld.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

InventoryRoot* gInstance = nullptr;

}  // namespace

InventoryRoot::InventoryRoot() = default;

InventoryRoot::~InventoryRoot() { Shutdown(); }

InventoryRoot* InventoryRoot::Instance() { return gInstance; }

void InventoryRoot::Awake() {
    if (gInstance && gInstance != this) {
        // The first one survives scene loads; a reloaded scene's copy goes with its object.
        platform::Log::Warning("A second InventoryRoot is ignored; the item layer is already up", this);
        platform::Destroy(GetGameObject());
        return;
    }
    platform::Engine& engine = platform::Engine::Current();
    ItemTables tables = ItemTables::Load(engine.Options().contentDir / "balance");
    database_ = std::make_unique<ItemDatabase>(std::move(tables.database));
    assets_ = std::make_unique<ItemAssets>(*database_);
    assets_->equipmentTypes = database_->equipmentTypes;
    InstallItemKindTemplates(*assets_);
    model_ = std::make_unique<ItemModel>(*assets_);
    model_->InjectBalance(std::move(tables.items));
    model_->InjectBalance(std::move(tables.stats));
    model_->InjectBalance(std::move(tables.pouches));
    model_->InjectBalance(std::move(tables.rarities));
    controller_ = std::make_unique<ItemController>(*model_);
    controller_->Initialize();

    world_ = std::make_unique<ItemWorld>();
    world_->itemDatabase = database_.get();
    // Wear is counted against the stat the inventory window shows as durability.
    for (const StatDefinition& stat : database_->statDefinitions)
        if (stat.StatName == "Durability") world_->durabilityStat = &stat;
    manager_ = std::make_unique<InventoryManager>();
    windowBuffs_ = std::make_unique<InventoryWindowBuffs>();
    manager_->inventoryWindow = windowBuffs_.get();
    // Pickups go through the grant service when the scene has one; currencies
    // are booked by the manager either way.
    world_->addToPlayer = [manager = manager_.get()](InventoryItemBase& item) {
        if (ItemGrantService* grants = ItemGrantService::Instance(); grants && item.TypeLogic() != ItemTypeLogic::Currency)
            return grants->Pickup(item);
        return manager->AddItem(&item);
    };
    world_->Bind();
    manager_->Bind();
    gInstance = this;
    // Objects used up or broken during a frame go at its end. The hook outlives
    // this component, so it asks for the world bound at the time.
    engine.AddPhaseHook(platform::EnginePhase::Layout, [] {
        if (ItemWorld* world = ItemWorld::Current()) world->FlushDestroyed();
    });
    sceneLoaded_ = platform::SceneManager::sceneLoaded().Connect([this](platform::Scene, platform::LoadSceneMode) {
        if (manager_) manager_->LevelLoaded();
    });
}

ItemCollectionBase& InventoryRoot::AddPlayerCollection(const std::string& name, std::uint32_t slots, bool asLoot,
                                                       std::int32_t priority, bool loadOnStart, std::int32_t waitFrames) {
    auto collection = std::make_unique<InventoryUI>();
    collection->collectionName = name;
    collection->InitialCollectionSize(slots);
    return AdoptPlayerCollection(std::move(collection), asLoot, priority, loadOnStart, waitFrames);
}

ItemCollectionBase& InventoryRoot::AdoptPlayerCollection(std::unique_ptr<ItemCollectionBase> made, bool asLoot,
                                                         std::int32_t priority, bool loadOnStart,
                                                         std::int32_t waitFrames) {
    if (ItemCollectionBase* existing = FindOwned(made->collectionName)) {
        // Two collections of one name would share one save text.
        platform::Log::Error("A second player collection named " + made->collectionName + " is refused", this);
        return *existing;
    }
    PlayerCollectionEntry entry;
    entry.collection = std::move(made);
    ItemCollectionBase& collection = *entry.collection;
    collection.Awake();
    entry.saver = std::make_unique<PrefsCollectionSaver>(collection, nullptr);
    entry.saver->loadOnStart = loadOnStart;
    entry.saver->waitFrames = waitFrames;
    entry.saver->Start(&platform::Engine::Current().Scheduler());
    if (asLoot && manager_) manager_->AddLootCollection(collection, priority);
    collections_.push_back(std::move(entry));
    Update();
    return collection;
}

CharacterUI& InventoryRoot::AddEquipmentCollection(const std::string& name, const std::vector<EquippableSlot>& slots,
                                                 const std::string& extends, std::int32_t priority, bool loadOnStart,
                                                 std::int32_t waitFrames) {
    if (ItemCollectionBase* existing = FindOwned(name)) {
        platform::Log::Error("A second player collection named " + name + " is refused", this);
        if (auto* equipment = dynamic_cast<CharacterUI*>(existing)) return *equipment;
        throw platform::InvalidOperationError("Player collection " + name + " is not an equipment collection");
    }
    PlayerCollectionEntry entry;
    auto equipment = std::make_unique<CharacterUI>();
    CharacterUI& collection = *equipment;
    collection.collectionName = name;
    collection.slotDefinitions = slots;
    collection.collectionPriority = priority;
    collection.extendingCollectionRef = ItemCollectionBase::FindByName(extends);
    if (!collection.extendingCollection())
        platform::Log::Error("Equipment " + name + " finds no collection " + extends + " for its bags", this);
    collection.Awake();
    collection.Start();
    if (manager_) manager_->AddEquipmentCollection(collection, priority);
    entry.collection = std::move(equipment);
    entry.saver = std::make_unique<PrefsCollectionSaver>(collection, nullptr);
    entry.saver->loadOnStart = loadOnStart;
    entry.saver->waitFrames = waitFrames;
    // The equipment goes before the collection its bags extend.
    collections_.insert(collections_.begin(), std::move(entry));
    collections_.front().saver->Start(&platform::Engine::Current().Scheduler());
    Update();
    return collection;
}

ItemCollectionBase* InventoryRoot::FindOwned(const std::string& name) {
    for (PlayerCollectionEntry& entry : collections_)
        if (entry.collection->collectionName == name) return entry.collection.get();
    return nullptr;
}

std::vector<std::string> InventoryRoot::OwnedNames() const {
    std::vector<std::string> names;
    for (const PlayerCollectionEntry& entry : collections_) names.push_back(entry.collection->collectionName);
    return names;
}

void InventoryRoot::OnApplicationFocus(bool focused) {
    for (PlayerCollectionEntry& entry : collections_)
        if (entry.saver) entry.saver->HandleFocus(focused);
}

void InventoryRoot::ConfigureSaver(const ItemCollectionBase& collection, bool loadOnSceneLoaded, bool saveOnFocusLost,
                                   bool loadOnFocusGained) {
    PrefsCollectionSaver* saver = SaverOf(collection);
    if (!saver) return;
    saver->loadOnSceneLoaded = loadOnSceneLoaded;
    saver->saveOnFocusLost = saveOnFocusLost;
    saver->loadOnFocusGained = loadOnFocusGained;
}

PrefsCollectionSaver* InventoryRoot::SaverOf(const ItemCollectionBase& collection) {
    for (PlayerCollectionEntry& entry : collections_)
        if (entry.collection.get() == &collection) return entry.saver.get();
    return nullptr;
}

void InventoryRoot::RemovePlayerCollection(const ItemCollectionBase& collection) {
    if (manager_) {
        manager_->RemoveLootCollection(collection);
        manager_->RemoveEquipmentCollection(collection);
    }
    std::erase_if(collections_, [&](const PlayerCollectionEntry& entry) { return entry.collection.get() == &collection; });
}

void InventoryRoot::Update() {
    const GameCore* core = GameCore::Instance();
    framework::EventManager* bus = core ? core->Bus() : nullptr;
    for (PlayerCollectionEntry& entry : collections_)
        if (!entry.saver->Attached()) entry.saver->Attach(bus);
}

void InventoryRoot::OnDestroy() { Shutdown(); }

void InventoryRoot::Shutdown() {
    if (gInstance != this) return;
    gInstance = nullptr;
    sceneLoaded_ = platform::Connection();
    if (manager_) manager_->WriteInventoryFull();
    // Savers and collections go before the world that owns their items.
    collections_.clear();
    manager_.reset();
    windowBuffs_.reset();
    world_.reset();
    controller_.reset();
    model_.reset();
    assets_.reset();
    database_.reset();
}

}  // namespace game
