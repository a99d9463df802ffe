/*
 * Runs a station's side of crafting: its item collections, its link to the window and the events
 * of its own jobs. Awake sizes the collections, finds the window, connects the change handlers and
 * takes a progress container, in that order. Using the station fills the window's slots and then
 * subscribes to them; ending the use unsubscribes, copies the slots back and empties them.
 * Container events pass IsOwnJob before they reach the listeners or the bus. OnDestroy and the
 * destructor both tear this down, so the teardown steps must bear running twice.
 */
#include "game/crafting/CraftingTriggerBase.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>
#include <unordered_set>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/SaveEvents.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftEventRecords.h"
#include "game/crafting/CraftInfo.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"
#include "platform/audio/AudioSource.h"
#include "services/core/GameEngineEventListener.h"
#include "ui/audio/AudioSettingsBehaviour.h"
#include "ui/windows/UIWindow.h"

namespace game {

namespace {

std::unique_ptr<ItemCollectionBase> MakeCollection() {
    auto collection = std::make_unique<ItemCollectionBase>();
    // Every slot takes any item: the grid is one row of all the slots.
    collection->ignoreGridBounds = true;
    return collection;
}

// Empty text counts as blank, because all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which plain char can give for bytes
// above 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

std::unique_ptr<CraftingTriggerBase::SharedContainerStructure> CraftingTriggerBase::sharedContainers_;

// Copies only the slots both sides have: from 6 slots to 4, slots 0 to 3 are copied and 4 and 5
// are left out. In the other direction the target's slots 4 and 5 keep what they held, so a caller
// that wants them empty must call EmptySlots first.
void CraftingTriggerBase::CopySlots(const ItemCollectionBase& from, ItemCollectionBase& to) {
    const std::uint32_t n = std::min(from.CollectionSize(), to.CollectionSize());
    for (std::uint32_t i = 0; i < n; ++i) to.Item(i).item(from.Item(i).item());
    to.counterDirty = true;
}

void CraftingTriggerBase::EmptySlots(ItemCollectionBase& collection) {
    for (const auto& slot : collection.Items()) slot->item(nullptr);
    collection.counterDirty = true;
}

// The container made here only keeps container_ non-null, so that ProgressContainer() can be
// dereferenced before Awake. It has no listeners from this station; TakeContainer replaces it.
CraftingTriggerBase::CraftingTriggerBase()
    : crafting_(MakeCollection()), reward_(MakeCollection()),
      container_(std::make_shared<CraftingProgressContainer>()) {}

// Covers a station that goes away without OnDestroy. Virtual calls made from here reach this
// class's versions and not a subclass's, so an override of the copy or detach methods takes part
// only when OnDestroy runs.
CraftingTriggerBase::~CraftingTriggerBase() {
    CloseBoundWindow();
    ReleaseContainer();
}

std::string CraftingTriggerBase::GetDisplayName() const { return IsBlank(uniqueName) ? fallbackName : uniqueName; }

bool CraftingTriggerBase::HasDataCollection() const { return crafting_->CollectionSize() > 0; }

// Falls back in three steps: the override, then uniqueName, then fallbackName. Stations that leave
// the first two blank and keep the default fallback all answer "Crafting", so stations that must
// be told apart need one of the first two set.
std::string CraftingTriggerBase::StationId() const {
    return IsBlank(stationIdOverride_) ? GetDisplayName() : stationIdOverride_;
}

// Looked up on each call and not cached. The result is null while there is no catalog, so callers
// need a fallback, as CategoryKeyOf and ContainerCategoryKey have.
const ICraftingCategory* CraftingTriggerBase::GetCategory() const {
    const BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    return catalog ? catalog->GetCategory(categoryId) : nullptr;
}

// A core that exists but has no bus yet also falls through to the item world. With neither, the
// result is null, and each publisher here tests for that and skips its record.
framework::EventManager* CraftingTriggerBase::GetEventBus() {
    GameCore* core = GameCore::Instance();
    if (framework::EventManager* bus = core ? core->Bus() : nullptr) return bus;
    // Without the game core (a bare item world), the item world's bus.
    ItemWorld* world = ItemWorld::Current();
    return world ? world->EventBus() : nullptr;
}

// Both comparisons are needed. Two stations on one shared container both match the first test, but
// the ingredient collection belongs to a single station and tells which of them the window is
// showing.
bool CraftingTriggerBase::IsWindowBound() const {
    const ICraftingStationWindow* shown = window();
    return shown && shown->ProgressContainer() == container_.get() && shown->RemoveItemsFromCollection() == crafting_.get();
}

// The raw pointer is never handed out by itself: window() returns it only while windowObject_
// refers to a living object. A window without a scene object therefore counts as no window at all.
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
    dataChanged_.push_back(crafting_->OnAddedItem.Connect(
        [this](const ItemList& items, std::uint32_t amount, bool fromCollection) {
            OnDataItemsAdded(items, amount, fromCollection);
        }));
    dataChanged_.push_back(crafting_->OnRemovedItem.Connect(
        [this](InventoryItemBase* item, std::uint32_t itemID, std::uint32_t slot, std::uint32_t amount) {
            OnDataItemRemoved(item, itemID, slot, amount);
        }));
    // Every change of a data slot reaches the open window, so that it never shows an item the station let go of.
    auto follow = [this] {
        if (IsWindowBound()) CopyItemsFromDataCollectionToUI();
    };
    dataChanged_.push_back(crafting_->OnAddedItem.Connect([follow](const auto&, std::uint32_t, bool) { follow(); }));
    dataChanged_.push_back(crafting_->OnRemovedItem.Connect(
        [follow](InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) { follow(); }));
    dataChanged_.push_back(crafting_->OnSetItem.Connect([follow](std::uint32_t, InventoryItemBase*) { follow(); }));
    dataChanged_.push_back(reward_->OnSetItem.Connect([follow](std::uint32_t, InventoryItemBase*) { follow(); }));

    TakeContainer();
    ICraftingStationWindow* shown = window();
    if (!shown || !shown->Window())
        platform::Log::Warning("Crafting trigger created but no CraftingStandardUI found in scene, or not set in managers.",
                               this);
}

// The window is closed first, while the station's collections can still take its items back. The
// connections go next, since their handlers hold a plain pointer to this station.
void CraftingTriggerBase::OnDestroy() {
    CloseBoundWindow();
    dataChanged_.clear();
    ReleaseContainer();
}

// Affects only stations that take a container afterwards; those that already hold one keep it
// through their shared_ptr. Passing null makes the next TakeContainer build a new structure.
void CraftingTriggerBase::SetSharedContainers(std::unique_ptr<SharedContainerStructure> containers) {
    sharedContainers_ = std::move(containers);
}

std::shared_ptr<CraftingProgressContainer> CraftingTriggerBase::CreateContainer(ICraftingActionValidator* validator,
                                                                                std::int32_t id) {
    auto container = std::make_shared<CraftingProgressContainer>();
    container->Validator = validator;
    container->instanceID = id;
    // The owner is remembered beside the raw validator pointer because that pointer cannot show
    // that its station has died. SetProgressContainer asks validatorObject before it relies on the
    // validator.
    if (platform::Behaviour* owner = validator ? validator->SceneObject() : nullptr) {
        container->validatorObject = owner;
        if (auto* source = owner->GetGameObject().GetComponent<platform::AudioSource>())
            container->SoundSource = audio::AudioSettingsBehaviour::Instance().RouteToMusicGroup(source);
    }
    return container;
}

// The sum is unsigned, so it wraps instead of overflowing: type 3 plus a truncated hash of
// 0xFFFFFFFF gives 2. A missing category counts as type 0. typeid(*this) yields the actual
// subclass, and its hash may differ from one run of the program to the next, so the key must not
// be stored.
std::int32_t CraftingTriggerBase::ContainerCategoryKey() const {
    const ICraftingCategory* category = GetCategory();
    const auto type = category ? static_cast<std::uint32_t>(category->Config().CategoryType) : 0u;
    // Stations of different classes never share a container through their category.
    return static_cast<std::int32_t>(type + static_cast<std::uint32_t>(typeid(*this).hash_code()));
}

// The first station to get here builds the structure for all later ones and seeds it with a
// container of its own. If the structure returns none for this station, it gets a private
// container, so container_ is never left null.
void CraftingTriggerBase::TakeContainer() {
    const std::int32_t id = GetGameObject().GetInstanceID();
    if (!sharedContainers_)
        sharedContainers_ = std::make_unique<SharedContainerStructure>(&CreateContainer, CreateContainer(this, id), 0);
    std::shared_ptr<CraftingProgressContainer> container =
        sharedContainers_->Get(this, id, ContainerCategoryKey(), shareSetting);
    SetProgressContainer(container ? std::move(container) : CreateContainer(this, id));
}

// Null and the current container are ignored, so a repeated call cannot register the listeners
// twice. The old container is released before the pointer changes, because ReleaseContainer works
// on container_.
void CraftingTriggerBase::SetProgressContainer(std::shared_ptr<CraftingProgressContainer> container) {
    if (!container || container == container_) return;
    ReleaseContainer();
    container_ = std::move(container);
    // A shared container whose station went answers to whoever takes it next.
    if (!container_->Validator || container_->validatorObject.Expired()) {
        container_->Validator = this;
        container_->validatorObject = this;
    }
    container_->RemoveItemsAtStart = removeItemsAtStart;
    // The order of this list is a contract with ReleaseContainer, which removes by position: 0
    // started, 1 succeeded, 2 canceled, 3 failed, 4 progress. Change both together, along with the
    // count of 5 tested there.
    containerListeners_ = {
        container_->AddCraftStartedListener([this](CraftInfo& info) { OnContainerCraftStarted(info); }),
        container_->AddCraftSucceededListener([this](CraftInfo& info) { OnContainerCraftSucceeded(info); }),
        container_->AddCraftCanceledListener([this](CraftInfo& info, float p) { OnContainerCraftCanceled(info, p); }),
        container_->AddCraftFailedListener([this](CraftInfo& info) { OnContainerCraftFailed(info); }),
        container_->AddCraftProgressListener([this](CraftInfo& info, float p) { OnContainerCraftProgress(info, p); }),
    };
}

// The listeners are removed before any job is cancelled, so the cancellations below publish no
// record and raise none of this station's listeners. container_ itself is kept, and a second call
// finds no listener ids left to remove.
void CraftingTriggerBase::ReleaseContainer() {
    if (!container_) return;
    if (containerListeners_.size() == 5) {
        container_->RemoveCraftStartedListener(containerListeners_[0]);
        container_->RemoveCraftSucceededListener(containerListeners_[1]);
        container_->RemoveCraftCanceledListener(containerListeners_[2]);
        container_->RemoveCraftFailedListener(containerListeners_[3]);
        container_->RemoveCraftProgressListener(containerListeners_[4]);
    }
    containerListeners_.clear();
    // A container that outlives the station (shared) keeps no job or validator that reaches it.
    for (int guard = 0; guard < 64; ++guard) {
        CraftInfo* head = container_->ActiveCraft();
        if (!head || head->Validator != static_cast<ICraftingActionValidator*>(this)) break;
        container_->CancelActiveCraft();
    }
    if (container_->Validator == static_cast<ICraftingActionValidator*>(this)) container_->Validator = nullptr;
}

// One counter numbers all five lists, so an id is unique within the station: a started listener
// may get 1 and the next failed listener 2. These ids are separate from those the container hands
// out, which are kept in containerListeners_.
template <class H>
CraftingTriggerBase::ListenerId CraftingTriggerBase::AddTo(Listeners<H>& list, H handler) {
    const ListenerId id = nextListener_++;
    list.push_back({id, std::move(handler)});
    return id;
}

// Because of the copy, a listener removed during the call is still called in this round, and one
// added is first called for the next event. The arguments are passed on as lvalues, so a change
// one listener makes to the job is seen by those after it.
template <class H, class... A>
void CraftingTriggerBase::Raise(const Listeners<H>& list, A&... args) {
    // A copy: a listener may add or remove listeners.
    const Listeners<H> copy = list;
    for (const auto& listener : copy)
        if (listener.handler) listener.handler(args...);
}

namespace {
// An id that is not in this list removes nothing, so passing one to the Remove method of another
// event has no effect.
template <class L>
void RemoveId(L& list, CraftingProgressContainer::ListenerId id) {
    std::erase_if(list, [id](const auto& listener) { return listener.id == id; });
}
} // namespace

CraftingTriggerBase::ListenerId CraftingTriggerBase::AddCraftStartedListener(CraftingDelegates::CraftStartedHandler l) {
    return AddTo(started_, std::move(l));
}
CraftingTriggerBase::ListenerId CraftingTriggerBase::AddCraftSucceededListener(
    CraftingDelegates::CraftSucceededHandler l) {
    return AddTo(succeeded_, std::move(l));
}
CraftingTriggerBase::ListenerId CraftingTriggerBase::AddCraftFailedListener(CraftingDelegates::CraftFailedHandler l) {
    return AddTo(failed_, std::move(l));
}
CraftingTriggerBase::ListenerId CraftingTriggerBase::AddCraftProgressListener(
    CraftingDelegates::CraftProgressHandler l) {
    return AddTo(progress_, std::move(l));
}
CraftingTriggerBase::ListenerId CraftingTriggerBase::AddCraftCanceledListener(
    CraftingDelegates::CraftCanceledHandler l) {
    return AddTo(canceled_, std::move(l));
}
void CraftingTriggerBase::RemoveCraftStartedListener(ListenerId id) { RemoveId(started_, id); }
void CraftingTriggerBase::RemoveCraftSucceededListener(ListenerId id) { RemoveId(succeeded_, id); }
void CraftingTriggerBase::RemoveCraftFailedListener(ListenerId id) { RemoveId(failed_, id); }
void CraftingTriggerBase::RemoveCraftProgressListener(ListenerId id) { RemoveId(progress_, id); }
void CraftingTriggerBase::RemoveCraftCanceledListener(ListenerId id) { RemoveId(canceled_, id); }

// The cast yields the address of this object's validator part, which can differ from the address
// of the station itself because the class has several bases. The pointer held in the job is
// compared and never followed.
bool CraftingTriggerBase::IsOwnJob(const CraftInfo& craftInfo) const {
    // Compared by address: a shared container's job may name a station that is gone.
    return craftInfo.Validator == static_cast<const ICraftingActionValidator*>(this);
}

namespace {
std::string CategoryKeyOf(const ICraftingCategory* category, const std::string& fallback) {
    return category ? category->CategoryId() : fallback;
}
} // namespace

// The record names only the blueprint's first result, with item id 0 when there is none. A missing
// bus or blueprint skips the record but not the listeners.
void CraftingTriggerBase::OnContainerCraftStarted(CraftInfo& craftInfo) {
    if (!IsOwnJob(craftInfo)) return;
    if (framework::EventManager* bus = GetEventBus(); bus && craftInfo.Blueprint) {
        CraftOnBenchStartedEvent started;
        started.WorkbenchID = CategoryKeyOf(GetCategory(), categoryId);
        started.ItemName = craftInfo.Blueprint->GetName();
        const auto& results = craftInfo.Blueprint->ResultItems.Items;
        started.ItemId = results.empty() ? 0u : results.front().ItemId();
        bus->Publish(started);
    }
    Raise(started_, craftInfo);
}

void CraftingTriggerBase::OnContainerCraftSucceeded(CraftInfo& craftInfo) {
    if (!IsOwnJob(craftInfo)) return;
    // The container counts the round that just succeeded among the job's remaining ones.
    const bool lastRound = craftInfo.Amount <= 1;
    if (framework::EventManager* bus = GetEventBus(); bus && lastRound) {
        WorkbenchFinishedEvent finished;
        finished.WorkbenchID = CategoryKeyOf(craftInfo.Category, categoryId);
        bus->Publish(finished);
    }
    Raise(succeeded_, craftInfo);
}

void CraftingTriggerBase::OnContainerCraftCanceled(CraftInfo& craftInfo, float progress) {
    if (!IsOwnJob(craftInfo)) return;
    if (framework::EventManager* bus = GetEventBus()) {
        WorkbenchCancel canceled;
        canceled.ItemID = craftInfo.Blueprint ? craftInfo.Blueprint->GetName() : std::string();
        canceled.WorkbenchID = categoryId;
        bus->Publish(canceled);
    }
    Raise(canceled_, craftInfo, progress);
}

void CraftingTriggerBase::OnContainerCraftFailed(CraftInfo& craftInfo) {
    if (IsOwnJob(craftInfo)) Raise(failed_, craftInfo);
}

void CraftingTriggerBase::OnContainerCraftProgress(CraftInfo& craftInfo, float progress) {
    if (IsOwnJob(craftInfo)) Raise(progress_, craftInfo, progress);
}

// Takes the slot from the item's own ItemIndex, because the event carries a list of items and no
// slot numbers.
void CraftingTriggerBase::OnDataItemsAdded(const std::vector<InventoryItemBase*>& items, std::uint32_t,
                                           bool fromCollection) {
    // Items the game puts in itself are no player's doing.
    if (!fromCollection) return;
    for (const InventoryItemBase* item : items)
        if (item) PublishItemAdded(*item, item->ItemIndex);
}

void CraftingTriggerBase::OnDataItemRemoved(InventoryItemBase* item, std::uint32_t, std::uint32_t slot,
                                            std::uint32_t) {
    if (item) PublishItemRemoved(*item, slot);
}

void CraftingTriggerBase::PublishItemAdded(const InventoryItemBase& item, std::uint32_t slot) {
    framework::EventManager* bus = GetEventBus();
    if (!bus) return;
    WorkbenchItemAdded added;
    added.SlotID = std::to_string(slot);
    added.ItemID = item.ObjectName();
    added.WorkbenchID = CategoryKeyOf(GetCategory(), categoryId);
    bus->Publish(added);
}

void CraftingTriggerBase::PublishItemRemoved(const InventoryItemBase& item, std::uint32_t slot) {
    framework::EventManager* bus = GetEventBus();
    if (!bus) return;
    WorkbenchItemRemoved removed;
    removed.SlotID = std::to_string(slot);
    removed.ItemID = item.ObjectName();
    removed.WorkbenchID = CategoryKeyOf(GetCategory(), categoryId);
    bus->Publish(removed);
}

// Extra ingredient slots on the station are accepted, while any difference in result slots is
// reported. With a window of 4 and 1, a station of 6 and 1 stays quiet and one of 3 and 1 is
// logged. The flag is set only on a mismatch, so a station that matched is checked again at its
// next use.
void CraftingTriggerBase::CheckWindowSlotCounts() {
    ICraftingStationWindow* shown = window();
    if (!shown || slotCountsReported_ || !ChecksWindowSlotCounts()) return;
    const bool layoutShort = crafting_->CollectionSize() < shown->LayoutCollection().CollectionSize();
    const bool rewardDiffers = reward_->CollectionSize() != shown->RewardCollection().CollectionSize();
    if (!layoutShort && !rewardDiffers) return;
    slotCountsReported_ = true;
    platform::Log::Warning("Crafting station '" + StationId() + "' has " + std::to_string(crafting_->CollectionSize()) +
                               " ingredient and " + std::to_string(reward_->CollectionSize()) +
                               " result slots for a window of " +
                               std::to_string(shown->LayoutCollection().CollectionSize()) + " and " +
                               std::to_string(shown->RewardCollection().CollectionSize()) +
                               ": only the slots both have are copied",
                           this);
}

// Unsubscribes even when another station has the window, but then leaves the window and its slots
// alone, since they hold that station's items. The copy must come before the detach, which would
// otherwise leave only empty slots to copy back.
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
    if (!HasDataCollection()) {
        platform::Log::Error("Crafting station '" + StationId() + "' has no ingredient slots: not opened", this);
        return false;
    }
    // Nothing another station left in the window's slots comes along.
    DetachWindowSlots();
    CopyItemsFromDataCollectionToUI();
    shown->ShowForStation(GetCategory(), container_.get(), this, crafting_.get(), reward_.get());
    // Counted once the window has sized its grid for the category.
    CheckWindowSlotCounts();
    // Subscribing comes last, so on a fresh opening the filling above is not taken for a change by
    // the player and asks for no save point.
    SubscribeWindow();
    return false;
}

// Unsubscribes first, so that nothing done to the window's slots below can run the copy back or
// queue a save point. If another station has taken the window since, that is all that happens.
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
    // Another station may open the window before this one's use has ended. The binding test then
    // keeps that station's items from being copied into this one's collections.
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

// Joins a burst of changes into one request: three slot events before the queued action runs give
// a single save event. The action holds a weak reference because the station may be destroyed
// first, in which case no event is sent. The flag is cleared before publishing, so a change made
// while the save is handled can queue another.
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

// Does not ask for IsWindowBound, because OnTriggerUsed calls it before ShowForStation binds the
// window. Other callers have to test the binding themselves, as the follow handler in Awake does.
void CraftingTriggerBase::CopyItemsFromDataCollectionToUI() {
    ICraftingStationWindow* shown = window();
    if (!shown) return;
    CopySlots(*crafting_, shown->LayoutCollection());
    CopySlots(*reward_, shown->RewardCollection());
}

// Compares items by address over the slots both sides have. With A, B, empty in the station and B,
// empty, C in the window, A is published as removed from slot 0 and C as added to slot 2; B only
// moved and gives no record. Result slots are copied without records. The caller must know that
// the window shows this station, since only its existence is checked here.
void CraftingTriggerBase::CopyItemsFromUIToDataCollection() {
    ICraftingStationWindow* shown = window();
    if (!shown) return;
    // The window's slots are the station's from here on: what the player brought and took is published.
    ItemCollectionBase& layout = shown->LayoutCollection();
    const std::uint32_t n = std::min(layout.CollectionSize(), crafting_->CollectionSize());
    std::unordered_set<const InventoryItemBase*> before, after;
    for (std::uint32_t i = 0; i < n; ++i) {
        before.insert(crafting_->Item(i).item());
        after.insert(layout.Item(i).item());
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        const InventoryItemBase* gone = crafting_->Item(i).item();
        if (gone && !after.contains(gone)) PublishItemRemoved(*gone, i);
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        const InventoryItemBase* came = layout.Item(i).item();
        if (came && !before.contains(came)) PublishItemAdded(*came, i);
    }
    // Must follow the comparisons: once the slots are copied both sides are equal and the
    // difference is lost. For the same reason a second call without changes publishes nothing.
    CopySlots(shown->LayoutCollection(), *crafting_);
    CopySlots(shown->RewardCollection(), *reward_);
}

// Copying each data collection onto itself changes no slot's item and looks redundant, but it is
// done for the effect of the setter and has to stay after the emptying.
void CraftingTriggerBase::DetachWindowSlots() {
    ICraftingStationWindow* shown = window();
    if (!shown) return;
    EmptySlots(shown->LayoutCollection());
    EmptySlots(shown->RewardCollection());
    // Setting a slot's item makes its collection the item's home again: the data collections'.
    CopySlots(*crafting_, *crafting_);
    CopySlots(*reward_, *reward_);
}

// Goes by window() and not by IsWindowBound, so a job can also be checked while the window is
// closed or serves another station. Without a living window the answer is false.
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
