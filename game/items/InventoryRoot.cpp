#include "game/items/InventoryRoot.h"

#include "game/core/GameCore.h"
#include "game/crafting/ItemGrantService.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/collections/PlayerInventoryCollection.h"
#include "game/items/collections/PrefsCollectionSaver.h"
#include "game/items/InventoryManager.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/ItemController.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/ItemModel.h"
#include "game/items/catalogue/ItemTables.h"
#include "game/items/ItemWorld.h"
#include "platform/engine/Engine.h"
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
        platform::Log::Error("A second InventoryRoot is ignored; the item layer is already up", this);
        return;
    }
    platform::Engine& engine = platform::Engine::Current();
    ItemTables tables = ItemTables::Load(engine.Options().contentDir / "balance");
    database_ = std::make_unique<ItemDatabase>(std::move(tables.database));
    assets_ = std::make_unique<ItemAssets>(*database_);
    for (const std::string& type : KnownEquipmentTypes()) assets_->equipmentTypes.push_back({type});
    model_ = std::make_unique<ItemModel>(*assets_);
    model_->InjectBalance(std::move(tables.items));
    model_->InjectBalance(std::move(tables.stats));
    model_->InjectBalance(std::move(tables.pouches));
    model_->InjectBalance(std::move(tables.rarities));
    controller_ = std::make_unique<ItemController>(*model_);
    controller_->Initialize();

    world_ = std::make_unique<ItemWorld>();
    world_->itemDatabase = database_.get();
    manager_ = std::make_unique<InventoryManager>();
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
    PlayerCollectionEntry entry;
    entry.collection = std::make_unique<PlayerInventoryCollection>();
    ItemCollectionBase& collection = *entry.collection;
    collection.collectionName = name;
    collection.InitialCollectionSize(slots);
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

PrefsCollectionSaver* InventoryRoot::SaverOf(const ItemCollectionBase& collection) {
    for (PlayerCollectionEntry& entry : collections_)
        if (entry.collection.get() == &collection) return entry.saver.get();
    return nullptr;
}

void InventoryRoot::RemovePlayerCollection(const ItemCollectionBase& collection) {
    if (manager_) manager_->RemoveLootCollection(collection);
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
    world_.reset();
    controller_.reset();
    model_.reset();
    assets_.reset();
    database_.reset();
}

}  // namespace game
