#include "game/crafting/WorkbenchController.h"

#include "game/crafting/production/ProductionStateView.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintItemMatcher.h"
#include "game/crafting/ContainerStorage.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/locations/scripts/AdditionalBench.h"
#include "game/crafting/CraftEventRecords.h"
#include "game/crafting/effects/CraftingEffect.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/InventoryItemUtility.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/crafting/CraftingEventStandIns.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

std::unique_ptr<ItemCollectionBase> MakeCollection(std::string name) {
    auto collection = std::make_unique<ItemCollectionBase>();
    collection->collectionName = std::move(name);
    // Every slot takes any item: the grid is one row of all the slots.
    collection->ignoreGridBounds = true;
    return collection;
}

std::string ItemNameOf(const ItemAmount& row) {
    try {
        return row.item().ItemName();
    } catch (const std::exception& error) {
        platform::Log::Exception(error);
        return {};
    }
}

// Lets the workbench add to its result collection while the player may not.
class AcceptItems {
public:
    explicit AcceptItems(ItemCollectionBase& collection)
        : collection_(collection), allowed_(collection.canPutItemsInCollection) {
        collection_.canPutItemsInCollection = true;
    }
    ~AcceptItems() { collection_.canPutItemsInCollection = allowed_; }

private:
    ItemCollectionBase& collection_;
    bool allowed_;
};

void DestroyItem(InventoryItemBase* item) {
    if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(item);
}

} // namespace

WorkbenchController::WorkbenchController() : upgrade_(MakeCollection("UpgradeItemsCollection")) {
    fallbackName = "Workbench";
}

WorkbenchController::~WorkbenchController() { Attach(nullptr); }

bool WorkbenchController::HasTime() const { return clock ? true : GameManagerTimeController::HasTrustedTime(); }

std::int32_t WorkbenchController::Now() const {
    return clock ? clock() : GameManagerTimeController::CurrentDateSeconds();
}

framework::EventManager* WorkbenchController::Bus() const {
    if (bus) return bus;
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

void WorkbenchController::Attach(framework::EventManager* target) {
    if (attached_.Get() == target) return;
    if (attached_) attached_->Unsubscribe<BeforeSaveEvent>(this, &WorkbenchController::OnBeforeSave);
    attached_ = target;
    if (attached_) attached_->Subscribe<BeforeSaveEvent>(this, &WorkbenchController::OnBeforeSave);
}

void WorkbenchController::OnBeforeSave(const BeforeSaveEvent&) { SaveAll(); }

// ---- rules ----------------------------------------------------------------------------------

float WorkbenchController::GetRoundTime() const {
    if (!currentBlueprint_) return 0.0f;
    // A factor of 0 or below (a balance row that left it out) counts as 1.
    const float factor = saveData_.WorkbenchSpeedFactor > 0.0f ? saveData_.WorkbenchSpeedFactor : 1.0f;
    const float x = currentBlueprint_->Config().CraftingTimeDuration / factor;
    return productionModifier ? productionModifier->Apply(x) : x;
}

bool WorkbenchController::ResultsFit(const BlueprintEntity& blueprint) {
    AcceptItems accept(*reward_);
    return reward_->CanAddItems(blueprint.ResultItems.Items);
}

bool WorkbenchController::CanCraft() { return currentBlueprint_ && CanCraft(*currentBlueprint_); }

bool WorkbenchController::CanCraft(const BlueprintEntity& blueprint) {
    // Every result row must fit by id and stack limits, not only slot 0's stack.
    if (!ResultsFit(blueprint)) return false;
    const auto& rows = blueprint.RequiredItems.Items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i >= crafting_->CollectionSize()) {
            platform::Log::Error("Collection Too Small", this);
            return false;
        }
        const InventoryItemBase* item = crafting_->Item(static_cast<std::uint32_t>(i)).item();
        if (!item || item->ID() != rows[i].ItemId() || item->CurrentStackSize() < rows[i].Amount()) return false;
    }
    return true;
}

bool WorkbenchController::IsCraftable(const BlueprintEntity& blueprint) const {
    return BlueprintItemMatcher::HasRequiredItems(blueprint.RequiredItems, *crafting_) &&
           BlueprintItemMatcher::HasResultItems(blueprint.ResultItems, *reward_) &&
           saveData_.WorkbenchLevel >= blueprint.Config().WorkbenchLevel;
}

const BlueprintEntity* WorkbenchController::UpgradeOfLevel(std::int32_t level) const {
    const ICraftingCategory* category = GetCategory();
    if (!category) return nullptr;
    for (const BlueprintEntity* upgrade : category->UpgradeBlueprints().Entities)
        if (upgrade && upgrade->Config().WorkbenchLevel == level) return upgrade;
    return nullptr;
}

// ---- rounds ---------------------------------------------------------------------------------

void WorkbenchController::TakeIngredients() {
    const auto& rows = currentBlueprint_->RequiredItems.Items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i >= crafting_->CollectionSize()) {
            platform::Log::Exception(std::runtime_error("Slot Count Exception craftingItemsCollection"), this);
            break;
        }
        const auto slot = static_cast<std::uint32_t>(i);
        InventoryItemBase* item = crafting_->Item(slot).item();
        if (!item) {
            platform::Log::Exception(std::runtime_error("Empty Slot Exception craftingItemsCollection"), this);
            break;
        }
        if (item->CurrentStackSize() > rows[i].Amount()) {
            item->CurrentStackSize(item->CurrentStackSize() - rows[i].Amount());
            crafting_->counterDirty = true;
        } else {
            crafting_->SetItem(slot, nullptr);
            crafting_->RepaintWindow();
            DestroyItem(item);
        }
    }
    if (containerStorage_) containerStorage_->Save();
    RefreshEffect();
}

bool WorkbenchController::ProduceResult() {
    const BlueprintEntity& blueprint = *currentBlueprint_;
    if (!ResultsFit(blueprint)) {
        if (!reportedNoRoom_)
            platform::Log::Error("The results of " + blueprint.GetName() + " find no room at " + GetDisplayName() +
                                     "; the round waits for room",
                                 this);
        reportedNoRoom_ = true;
        return false;
    }
    reportedNoRoom_ = false;
    if (!ItemController::Controller()) {
        platform::Log::Error("No item catalogue to make the results of " + blueprint.GetName(), this);
        return false;
    }
    std::vector<InventoryItemBase*> items = InventoryItemUtility::CreateItems(blueprint.ResultItems.Items, true);
    bool added = false;
    {
        AcceptItems accept(*reward_);
        added = reward_->AddItems(items, nullptr, true, true, categoryId);
    }
    if (!added) platform::Log::Error("The results of " + blueprint.GetName() + " were not all added", this);
    RefreshEffect();

    const ItemAmount* first = blueprint.ResultItems.Items.empty() ? nullptr : &blueprint.ResultItems.Items.front();
    if (framework::EventManager* target = Bus(); target && first) {
        CraftCompletedEvent made;
        made.ItemId = ItemNameOf(*first);
        made.WorkbenchID = categoryId;
        target->Publish(made);
        target->Publish(ItemCraftedEvent(first->ItemId(), categoryId));
    }
    if (containerStorage_) containerStorage_->Save();
    return true;
}

void WorkbenchController::StartCraft() {
    TakeIngredients();
    saveData_.BlueprintId = currentBlueprint_->BlueprintId;
    saveData_.TimeStartCraft = Now();
    // The record goes with the taken ingredients: a store written before the
    // next save point must not hold the one without the other.
    WriteSaveData(&saveData_);
    if (framework::EventManager* target = Bus()) {
        const BlueprintEntity& blueprint = *currentBlueprint_;
        target->Publish(PlacementValueEvent(PlacementValueType::SelectItemMechanismEvent,
                                            blueprint.Config().CraftingTimeDuration, true));
        const auto& results = blueprint.ResultItems.Items;
        CraftOnBenchStartedEvent started;
        started.WorkbenchID = categoryId;
        started.ItemName = blueprint.GetName();
        started.ItemId = results.empty() ? 0u : results[0].ItemId();
        target->Publish(started);
    }
    RefreshMarker();
}

void WorkbenchController::FinishRound() {
    if (!currentBlueprint_) return;
    if (!ProduceResult()) return;  // the round stays due until its results have room
    saveData_.BlueprintId = -1;
    saveData_.TimeStartCraft = 0;
    if (CanCraft()) {
        StartCraft();
    } else {
        currentBlueprint_ = nullptr;
        RefreshMarker();
    }
    WriteSaveData(&saveData_);
    if (containerStorage_) containerStorage_->Save();
    if (framework::EventManager* target = Bus()) {
        target->Publish(PlacementValueEvent(PlacementValueType::SelectItemMechanismEvent, 0.0f, true));
        WorkbenchFinishedEvent finished;
        finished.WorkbenchID = categoryId;
        target->Publish(finished);
    }
    RefreshWindow();
}

void WorkbenchController::ProduceElapsedRounds() {
    roundsCaughtUp_ = 0;
    if (!currentBlueprint_) return;
    float elapsed = static_cast<float>(Now() - saveData_.TimeStartCraft);
    const float round = GetRoundTime();
    while (round < elapsed) {
        if (!ProduceResult()) break;  // no room: the due round finishes once there is
        ++roundsCaughtUp_;
        if (!CanCraft()) {
            currentBlueprint_ = nullptr;
            saveData_.BlueprintId = -1;
            saveData_.TimeStartCraft = 0;
            WriteSaveData(&saveData_);
            RefreshMarker();
            return;
        }
        TakeIngredients();
        elapsed -= round;
    }
    saveData_.BlueprintId = currentBlueprint_->BlueprintId;
    saveData_.TimeStartCraft = Now() - static_cast<std::int32_t>(std::trunc(elapsed));
    if (roundsCaughtUp_ > 0) WriteSaveData(&saveData_);
    RefreshMarker();
}

// ---- callbacks ------------------------------------------------------------------------------

void WorkbenchController::SetBlueprint(const BlueprintEntity* blueprintEntity) {
    if (!started_) return;
    currentBlueprint_ = blueprintEntity;
    saveData_.BlueprintId = blueprintEntity ? blueprintEntity->BlueprintId : -1;
    WriteSaveData(&saveData_);
    SaveContainer();
    RefreshMarker();
}

void WorkbenchController::StartCraftFromWindow(const BlueprintEntity* blueprint, const std::string& nameWindow) {
    // A running round is never replaced: its ingredients are already taken.
    if (!started_ || nameWindow != GetDisplayName() || IsCrafting() || !HasTime()) return;
    currentBlueprint_ = blueprint;
    if (CanCraft())
        StartCraft();
    else
        currentBlueprint_ = nullptr;
    RefreshWindow();
}

void WorkbenchController::Upgrade(const std::string& nameWindow) {
    if (!started_ || nameWindow != GetDisplayName()) return;
    saveData_.WorkbenchLevel += 1;
    if (const BlueprintEntity* upgrade = UpgradeOfLevel(saveData_.WorkbenchLevel))
        saveData_.WorkbenchSpeedFactor = upgrade->Config().WorkbenchSpeedFactor;
    // The price is already paid: the level reaches the disk with it, not at the next save point.
    WriteSaveData(&saveData_);
    if (containerStorage_) containerStorage_->Save();
    // The window keeps its panel: it only gets the raised record.
    if (WindowShowsThis()) BenchWindow()->SetData(MakeWindowData());
}

void WorkbenchController::SaveAll() {
    // Before start-up the record in memory is not the saved one.
    if (!started_) return;
    WriteSaveData(&saveData_);
    SaveContainer();
}

void WorkbenchController::WriteSaveData(const WorkbenchSaveData* data) const {
    if (!data) return;
    PrefsStore::SetString(data->NameWorkbench, data->ToJson());
}

void WorkbenchController::SaveContainer() {
    if (containerStorage_) containerStorage_->Save();
}

// ---- start-up -------------------------------------------------------------------------------

void WorkbenchController::LoadSaveData() {
    const std::string key = std::string(WorkbenchSaveData::kKeyPrefix) + StationId();
    const std::string text = PrefsStore::GetString(key);
    saveData_ = WorkbenchSaveData{};
    saveData_.NameWorkbench = key;
    if (text.empty()) return;
    try {
        saveData_ = WorkbenchSaveData::FromJson(text);
    } catch (const std::exception& error) {
        const std::string side = PrefsStore::KeepUnreadable(key, text);
        platform::Log::Error("The workbench record under " + key + " does not parse (" + error.what() +
                                 "); it is kept under " + side,
                             this);
        saveData_ = WorkbenchSaveData{};
    }
    saveData_.NameWorkbench = key;
}

void WorkbenchController::ResizeCollections() {
    const ICraftingCategory* category = GetCategory();
    std::size_t required = 0, results = 0, upgrade = 0;
    if (category) {
        for (const BlueprintEntity* blueprint : category->Blueprints().Entities) {
            required = std::max(required, blueprint->RequiredItems.Items.size());
            results = std::max(results, blueprint->ResultItems.Items.size());
        }
        for (const BlueprintEntity* blueprint : category->UpgradeBlueprints().Entities)
            upgrade = std::max(upgrade, blueprint->RequiredItems.Items.size());
    }
    crafting_->Resize(std::max<std::uint32_t>(crafting_->CollectionSize(), static_cast<std::uint32_t>(required)), false);
    reward_->Resize(std::max<std::uint32_t>(reward_->CollectionSize(), static_cast<std::uint32_t>(results)), false);
    upgrade_->Resize(static_cast<std::uint32_t>(upgrade), false);
}

void WorkbenchController::ValidateCollections() {
    const ICraftingCategory* category = GetCategory();
    const BlueprintEntity* b = currentBlueprint_;
    if (!b && category) {
        for (const BlueprintEntity* blueprint : category->Blueprints().Entities)
            if (IsCraftable(*blueprint)) {
                b = blueprint;
                break;
            }
    }
    if (!crafting_->IsEmpty()) {
        if (b && BlueprintItemMatcher::HasRequiredItems(b->RequiredItems, *crafting_))
            BlueprintItemMatcher::Sort(b->RequiredItems.Items, *crafting_);
        else
            crafting_->Clear(true);
    }
    if (!reward_->IsEmpty()) {
        if (b && BlueprintItemMatcher::HasResultItems(b->ResultItems, *reward_))
            BlueprintItemMatcher::Sort(b->ResultItems.Items, *reward_);
        else
            reward_->Clear(true);
    }
    const BlueprintEntity* u = UpgradeOfLevel(saveData_.WorkbenchLevel + 1);
    if (!u || !BlueprintItemMatcher::HasRequiredItems(u->RequiredItems, *upgrade_))
        upgrade_->Clear(true);
    else
        BlueprintItemMatcher::Sort(u->RequiredItems.Items, *upgrade_);
}

void WorkbenchController::Awake() {
    CraftingLayoutTrigger::Awake();
    upgrade_->collectionName = GetDisplayName() + ContainerStorage::kUpgradeItems;
    upgrade_->Awake();
    containerStorage_ = GetGameObject().GetComponent<ContainerStorage>();
    marker_ = GetGameObject().GetComponent<ProductionStateView>();
    craftingEffects_.clear();
    for (CraftingEffect* effect : GetGameObject().GetComponents<CraftingEffect>()) craftingEffects_.emplace_back(effect);
    if (!productionModifier) {
        // The controllers manager gives the provider to its controllers; the scene's one is found here.
        if (auto* provider = platform::FindObjectOfType<StatusStatsProvider>())
            productionModifier = &provider->GetStat("Production");
    }
}

void WorkbenchController::Start() {
    // Bound before the start-up waits for the catalogue: the effects show their stored snapshot meanwhile.
    for (const auto& ref : craftingEffects_)
        if (CraftingEffect* effect = ref.Get()) effect->SetUniqueId(StationId());
    startupPending_ = true;
    Update();
}

void WorkbenchController::StartUp() {
    const std::string name = StationId();
    if (containerStorage_)
        containerStorage_->Bind(name, {{ContainerStorage::kUpgradeItems, upgrade_.get()},
                                       {ContainerStorage::kItems, crafting_.get()},
                                       {ContainerStorage::kRewardItems, reward_.get()}});
    LoadSaveData();
    ResizeCollections();
    const ICraftingCategory* category = GetCategory();
    currentBlueprint_ = nullptr;
    if (saveData_.BlueprintId != -1 && category) {
        for (const BlueprintEntity* blueprint : category->Blueprints().Entities)
            if (blueprint->BlueprintId == saveData_.BlueprintId) {
                currentBlueprint_ = blueprint;
                break;
            }
    }
    saveData_.BlueprintId = currentBlueprint_ ? currentBlueprint_->BlueprintId : -1;

    std::int32_t cap = 1;
    if (category && !category->UpgradeBlueprints().Entities.empty()) {
        cap = 0;
        for (const BlueprintEntity* upgrade : category->UpgradeBlueprints().Entities)
            cap = std::max(cap, upgrade->Config().WorkbenchLevel);
        cap = std::max(cap, 1);
    }
    saveData_.WorkbenchLevel = std::clamp(saveData_.WorkbenchLevel, 1, cap);
    const BlueprintEntity* level = UpgradeOfLevel(saveData_.WorkbenchLevel);
    saveData_.WorkbenchSpeedFactor = level ? level->Config().WorkbenchSpeedFactor : 1.0f;

    ValidateCollections();
    started_ = true;
    catchUpPending_ = true;
    RefreshMarker();
}

void WorkbenchController::RefreshMarker() {
    RefreshEffect();
    ProductionStateView* view = marker_.Get();
    if (!view) return;
    view->Init(categoryId, currentBlueprint_, &saveData_);
    const ProductionState state = currentBlueprint_ ? ProductionState::StateCrafting
                                  : reward_->IsEmpty() ? ProductionState::None
                                                       : ProductionState::StateEndCraft;
    try {
        view->SetState(state);
    } catch (const std::exception&) {
        // The view has logged the missing host; the workbench crafts on without a marker.
    }
}

void WorkbenchController::RefreshEffect() {
    // On the way out nothing is shown any more, and a round's rows would reach freed item definitions.
    if (tearingDown_) return;
    effectIngredients_.clear();
    effectResults_.clear();
    if (craftingEffects_.empty()) return;
    auto entry = [](const ItemAmount& row, std::uint32_t count) {
        std::uint32_t maxStack = 0;
        try {
            maxStack = row.item().MaxStackSize();
        } catch (const std::exception& error) {
            platform::Log::Exception(error);
        }
        return CraftingEffectItem(row.ItemId(), count, maxStack, 1);
    };
    if (currentBlueprint_) {
        for (const ItemAmount& row : currentBlueprint_->ResultItems.Items)
            effectResults_.push_back(entry(row, row.Amount()));
        for (const ItemAmount& row : currentBlueprint_->RequiredItems.Items)
            effectIngredients_.push_back(entry(row, row.Amount()));
    } else {
        for (const auto& slot : reward_->Items())
            if (const InventoryItemBase* item = slot->item())
                effectResults_.emplace_back(item->ID(), item->CurrentStackSize(), item->MaxStackSize(), 1);
    }
    CraftingEffectState state;
    state.timeStart = saveData_.TimeStartCraft;
    state.timePerUnit = GetRoundTime();
    state.itemsForCraft = effectIngredients_;
    state.rewardsForCraft = effectResults_;
    for (const auto& ref : craftingEffects_)
        if (CraftingEffect* effect = ref.Get()) effect->SetState(state);
}

void WorkbenchController::CopyItemsFromUIToDataCollection() {
    if (isCopyLocked_) return;
    if (BenchWindow()) {
        // The window shows another workbench: its items are not this one's.
        if (!WindowShowsThis()) return;
        CopySlots(BenchWindow()->UpgradeCollection(), *upgrade_);
    }
    CraftingLayoutTrigger::CopyItemsFromUIToDataCollection();
    if (started_) RefreshEffect();
}

void WorkbenchController::CopyItemsFromDataCollectionToUI() {
    if (isCopyLocked_) return;
    if (BenchWindow()) {
        if (!WindowShowsThis()) return;
        CopySlots(*upgrade_, BenchWindow()->UpgradeCollection());
    }
    CraftingLayoutTrigger::CopyItemsFromDataCollectionToUI();
    if (started_) RefreshEffect();
}

void WorkbenchController::Update() {
    if (startupPending_) {
        // Without the catalogue the saved round could not be matched and would be dropped.
        if (!BlueprintCatalog::Instance()) return;
        startupPending_ = false;
        StartUp();
    }
    if (!started_) return;
    // The bench's lamps pulse while a round is crafting.
    if (auto* bench = GetGameObject().GetComponent<AdditionalBench>()) bench->working = IsCrafting();
    if (!attached_) Attach(Bus());
    if (!HasTime()) return;
    if (catchUpPending_) {
        catchUpPending_ = false;
        ProduceElapsedRounds();
        if (roundsCaughtUp_ > 0)
            platform::Log::Info(GetDisplayName() + " caught up " + std::to_string(roundsCaughtUp_) +
                                    " crafting rounds at start-up",
                                this);
        return;
    }
    if (currentBlueprint_ && GetRoundTime() < static_cast<float>(Now() - saveData_.TimeStartCraft)) FinishRound();
}

void WorkbenchController::OnDisable() {
    if (started_) WriteSaveData(&saveData_);
}

void WorkbenchController::OnDestroy() {
    tearingDown_ = true;
    CraftingLayoutTrigger::OnDestroy();
    Attach(nullptr);
}

void WorkbenchController::SetWindow() {
    benchWindow_ = platform::FindObjectOfType<IWorkbenchStationWindow>(true);
    if (!benchWindow_) {
        CraftingLayoutTrigger::SetWindow();
        return;
    }
    CraftingTriggerBase::SetWindow(&benchWindow_->StationWindow());
}

IWorkbenchStationWindow* WorkbenchController::BenchWindow() const { return window() ? benchWindow_ : nullptr; }

bool WorkbenchController::WindowShowsThis() const {
    IWorkbenchStationWindow* bench = BenchWindow();
    return bench && bench->NameWorkbench() == GetDisplayName();
}

CraftingWindowData WorkbenchController::MakeWindowData() {
    CraftingWindowData data;
    data.saveData = saveData_;
    data.category = GetCategory();
    data.nameWorkbench = GetDisplayName();
    data.controller = this;
    // The window may outlive this workbench: every callback checks it still lives.
    platform::WeakRef<WorkbenchController> self(this);
    data.callbacks.onStartCraft = [self](const BlueprintEntity* blueprint, const std::string& name) {
        if (WorkbenchController* bench = self.Get()) bench->StartCraftFromWindow(blueprint, name);
    };
    data.callbacks.onUpgrade = [self](const std::string& name) {
        if (WorkbenchController* bench = self.Get()) bench->Upgrade(name);
    };
    data.callbacks.onFinishNow = [self] {
        if (WorkbenchController* bench = self.Get()) bench->FinishRound();
    };
    data.callbacks.onSave = [self] {
        WorkbenchController* bench = self.Get();
        if (!bench) return;
        if (bench->IsWindowBound()) bench->CopyItemsFromUIToDataCollection();
        bench->SaveAll();
    };
    data.callbacks.canCraft = [self](const BlueprintEntity& blueprint) {
        WorkbenchController* bench = self.Get();
        return bench && bench->CanCraft(blueprint);
    };
    return data;
}

bool WorkbenchController::OnTriggerUsed(platform::GameObject* player) {
    if (IWorkbenchStationWindow* bench = BenchWindow()) {
        // Nothing another workbench left in the window's slots comes along.
        DetachWindowSlots();
        bench->SetData(MakeWindowData());
        CraftingLayoutTrigger::OnTriggerUsed(player);
        return false;
    }
    CraftingLayoutTrigger::OnTriggerUsed(player);
    // The layout window's craft button starts this workbench's round; the window forgets it when it closes.
    if (ICraftingStationWindow* shown = window(); shown && IsWindowBound())
        shown->SetStationCraft(
            [this](const BlueprintEntity* blueprint) { StartCraftFromWindow(blueprint, GetDisplayName()); });
    return false;
}

bool WorkbenchController::OnTriggerUnUsed(platform::GameObject* player) {
    const bool shown = WindowShowsThis();
    CraftingLayoutTrigger::OnTriggerUnUsed(player);
    if (IWorkbenchStationWindow* bench = BenchWindow(); bench && shown) {
        DetachWindowSlots();
        bench->SetData(CraftingWindowData{});
    }
    return false;
}

void WorkbenchController::RefreshWindow() {
    if (!started_ || !WindowShowsThis() || !IsWindowBound()) return;
    IWorkbenchStationWindow* bench = BenchWindow();
    DetachWindowSlots();
    // The window holds a copy of the record: it gets the changed one.
    bench->SetData(MakeWindowData());
    CopyItemsFromDataCollectionToUI();
    window()->ShowForStation(GetCategory(), &ProgressContainer(), this, crafting_.get(), reward_.get());
}

void WorkbenchController::DetachWindowSlots() {
    if (IWorkbenchStationWindow* bench = BenchWindow()) {
        EmptySlots(bench->UpgradeCollection());
        // Setting a slot's item makes this workbench's collection the item's home again.
        CopySlots(*upgrade_, *upgrade_);
    }
    CraftingLayoutTrigger::DetachWindowSlots();
}

void WorkbenchController::ReloadContainer() {
    ContainerStorage* storage = containerStorage_.Get();
    if (!storage) return;
    // The window lets go of the items the reload replaces before they go.
    const bool shown = WindowShowsThis() && IsWindowBound();
    if (shown) DetachWindowSlots();
    storage->Bind(StationId(), {{ContainerStorage::kUpgradeItems, upgrade_.get()},
                                {ContainerStorage::kItems, crafting_.get()},
                                {ContainerStorage::kRewardItems, reward_.get()}});
    if (shown) CopyItemsFromDataCollectionToUI();
    if (started_) RefreshMarker();
}

} // namespace game
