#include "game/crafting/CraftingTriggerBase.h"

#include <algorithm>
#include <cctype>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/SaveEvents.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"
#include "services/core/GameEngineEventListener.h"
#include "ui/windows/UIWindow.h"

namespace game {

namespace {

std::unique_ptr<ItemCollectionBase> MakeCollection() {
    auto collection = std::make_unique<ItemCollectionBase>();
    // Every slot takes any item: the grid is one row of all the slots.
    collection->ignoreGridBounds = true;
    return collection;
}

} // namespace

void CraftingTriggerBase::CopySlots(const ItemCollectionBase& from, ItemCollectionBase& to) {
    const std::uint32_t n = std::min(from.CollectionSize(), to.CollectionSize());
    for (std::uint32_t i = 0; i < n; ++i) to.Item(i).item(from.Item(i).item());
    to.counterDirty = true;
}

void CraftingTriggerBase::EmptySlots(ItemCollectionBase& collection) {
    for (const auto& slot : collection.Items()) slot->item(nullptr);
    collection.counterDirty = true;
}

CraftingTriggerBase::CraftingTriggerBase()
    : crafting_(MakeCollection()), reward_(MakeCollection()),
      container_(std::make_unique<CraftingProgressContainer>()) {}

CraftingTriggerBase::~CraftingTriggerBase() { CloseBoundWindow(); }

std::string CraftingTriggerBase::GetDisplayName() const {
    const bool blank = std::all_of(uniqueName.begin(), uniqueName.end(), [](unsigned char c) { return std::isspace(c); });
    return blank ? fallbackName : uniqueName;
}

const ICraftingCategory* CraftingTriggerBase::GetCategory() const {
    const BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    return catalog ? catalog->GetCategory(categoryId) : nullptr;
}

framework::EventManager* CraftingTriggerBase::GetEventBus() {
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

bool CraftingTriggerBase::IsWindowBound() const {
    const ICraftingStationWindow* shown = window();
    return shown && shown->ProgressContainer() == container_.get() && shown->RemoveItemsFromCollection() == crafting_.get();
}

void CraftingTriggerBase::SetWindow(ICraftingStationWindow* window) {
    window_ = window;
    windowObject_ = window ? window->SceneObject() : nullptr;
}

windows::UIWindow* CraftingTriggerBase::TriggerWindow() {
    ICraftingStationWindow* shown = window();
    return shown ? shown->Window() : nullptr;
}

void CraftingTriggerBase::Awake() {
    const std::string name = GetDisplayName();
    crafting_->collectionName = name + " ItemsCollection";
    reward_->collectionName = name + " RewardItemsCollection";
    crafting_->InitialCollectionSize(craftingSlots);
    reward_->InitialCollectionSize(rewardSlots);
    crafting_->Awake();
    reward_->Awake();

    SetWindow();
    // Every change of a data slot reaches the open window, so that it never shows an item the station let go of.
    auto follow = [this] {
        if (IsWindowBound()) CopyItemsFromDataCollectionToUI();
    };
    dataChanged_.push_back(crafting_->OnAddedItem.Connect([follow](const auto&, std::uint32_t, bool) { follow(); }));
    dataChanged_.push_back(crafting_->OnRemovedItem.Connect(
        [follow](InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) { follow(); }));
    dataChanged_.push_back(crafting_->OnSetItem.Connect([follow](std::uint32_t, InventoryItemBase*) { follow(); }));
    dataChanged_.push_back(reward_->OnSetItem.Connect([follow](std::uint32_t, InventoryItemBase*) { follow(); }));

    container_->Validator = this;
    container_->instanceID = GetGameObject().GetInstanceID();
    container_->RemoveItemsAtStart = removeItemsAtStart;
    ICraftingStationWindow* shown = window();
    if (!shown || !shown->Window())
        platform::Log::Warning("Crafting trigger created but no CraftingStandardUI found in scene, or not set in managers.",
                               this);
}

void CraftingTriggerBase::OnDestroy() {
    CloseBoundWindow();
    dataChanged_.clear();
}

void CraftingTriggerBase::CloseBoundWindow() {
    UnsubscribeWindow();
    if (!IsWindowBound()) return;
    CopyItemsFromUIToDataCollection();
    DetachWindowSlots();
    window()->CloseWindow();
}

bool CraftingTriggerBase::OnTriggerUsed(platform::GameObject*) {
    ICraftingStationWindow* shown = window();
    if (!shown) return false;
    // Nothing another station left in the window's slots comes along.
    DetachWindowSlots();
    CopyItemsFromDataCollectionToUI();
    shown->ShowForStation(GetCategory(), container_.get(), this, crafting_.get(), reward_.get());
    SubscribeWindow();
    return false;
}

bool CraftingTriggerBase::OnTriggerUnUsed(platform::GameObject*) {
    UnsubscribeWindow();
    ICraftingStationWindow* shown = window();
    if (!shown || !IsWindowBound()) return false;
    shown->CloseWindow();
    CopyItemsFromUIToDataCollection();
    DetachWindowSlots();
    return false;
}

void CraftingTriggerBase::SubscribeWindow() {
    // Once per opening.
    if (!windowChanged_.empty()) return;
    ICraftingStationWindow* shown = window();
    if (!shown) return;
    auto back = [this] {
        if (!IsWindowBound()) return;
        CopyItemsFromUIToDataCollection();
        RequestSavePoint();
    };
    windowChanged_.push_back(
        shown->LayoutCollection().OnSetItem.Connect([back](std::uint32_t, InventoryItemBase*) { back(); }));
    windowChanged_.push_back(shown->LayoutCollection().OnRemovedItem.Connect(
        [back](InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) { back(); }));
    windowChanged_.push_back(shown->RewardCollection().OnRemovedItem.Connect(
        [back](InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) { back(); }));
}

void CraftingTriggerBase::UnsubscribeWindow() { windowChanged_.clear(); }

void CraftingTriggerBase::RequestSavePoint() {
    if (savePointQueued_) return;
    savePointQueued_ = true;
    services::GameEngineEventListener::Enqueue([self = platform::WeakRef<CraftingTriggerBase>(this)] {
        CraftingTriggerBase* trigger = self.Get();
        if (!trigger) return;
        trigger->savePointQueued_ = false;
        if (framework::EventManager* bus = GetEventBus()) bus->Publish<SaveRequestedEvent>();
    });
}

void CraftingTriggerBase::CopyItemsFromDataCollectionToUI() {
    ICraftingStationWindow* shown = window();
    if (!shown) return;
    CopySlots(*crafting_, shown->LayoutCollection());
    CopySlots(*reward_, shown->RewardCollection());
}

void CraftingTriggerBase::CopyItemsFromUIToDataCollection() {
    ICraftingStationWindow* shown = window();
    if (!shown) return;
    CopySlots(shown->LayoutCollection(), *crafting_);
    CopySlots(shown->RewardCollection(), *reward_);
}

void CraftingTriggerBase::DetachWindowSlots() {
    ICraftingStationWindow* shown = window();
    if (!shown) return;
    EmptySlots(shown->LayoutCollection());
    EmptySlots(shown->RewardCollection());
    // Setting a slot's item makes its collection the item's home again: the data collections'.
    CopySlots(*crafting_, *crafting_);
    CopySlots(*reward_, *reward_);
}

bool CraftingTriggerBase::CanCraftBlueprint(CraftInfo& craftInfo, bool isNeedPopup) {
    ICraftingStationWindow* shown = window();
    return shown && shown->CanCraftBlueprint(craftInfo, isNeedPopup);
}

void CraftingTriggerBase::TakeRoundIngredients(CraftInfo& craftInfo) {
    if (ICraftingStationWindow* shown = window()) shown->TakeRoundIngredients(craftInfo);
}

void CraftingTriggerBase::GiveCraftResult(CraftInfo& craftInfo) {
    if (ICraftingStationWindow* shown = window()) shown->GiveCraftResult(craftInfo);
}

} // namespace game
