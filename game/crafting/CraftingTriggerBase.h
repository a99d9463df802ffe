#pragma once
// A crafting station on a scene object (a workbench, a production station):
// its category, its name, its ingredient and result data collections and its
// crafting progress container. Used by the player, it lends the data
// collections and the container to the scene's crafting window of its kind
// and keeps the two in step: the window shows the data collections' items
// (the same item objects, slot by slot), and what the player changes in the
// window goes back to the data collections.
//
// The window never keeps the station's items once it is closed: closing copies
// them back and empties the window's slots. A station destroyed while its
// window is open closes the window first, so the window never reaches the
// station's collections or container after the station is gone.
//
// Its jobs run in a progress container that it gets from the stations' shared
// structure by its share setting: its own, one per category and station class,
// or one for all. A shared container's events reach every station on it; each
// station answers only the jobs it started itself: it publishes the craft
// records on the game's bus and raises its own listeners. Items the player
// brings into the station and items that leave it are published as well.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/crafting/CraftingProgressContainer.h"
#include "game/crafting/ICraftingActionValidator.h"
#include "game/crafting/ICraftingStationWindow.h"
#include "game/items/sharing/CraftingProgressSharingDataStructure.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/ITriggerUseHandler.h"
#include "ui/general/ITriggerWindowContainer.h"

namespace framework {
class EventManager;
}

namespace game {

class ICraftingCategory;
class InventoryItemBase;
class ItemCollectionBase;

class CraftingTriggerBase : public platform::Behaviour,
                            public ICraftingActionValidator,
                            public general::ITriggerUseHandler,
                            public general::ITriggerWindowContainer {
    HF_TYPE_BODY(CraftingTriggerBase)
public:
    CraftingTriggerBase();
    ~CraftingTriggerBase() override;

    // Scene data.
    std::string categoryId;
    // The station name; the fallback stands in when it is blank.
    std::string uniqueName;
    std::string fallbackName = "Crafting";
    std::uint32_t craftingSlots = 0;
    std::uint32_t rewardSlots = 0;
    // A job takes all its rounds' ingredients when it is queued.
    bool removeItemsAtStart = false;
    CraftingProgressSharingSetting shareSetting = CraftingProgressSharingSetting::Default;

    using SharedContainerStructure = CraftingProgressSharingDataStructure<CraftingProgressContainer>;
    using ListenerId = CraftingProgressContainer::ListenerId;

    std::string GetDisplayName() const;
    // The id the station is saved and found under: the override when it is not blank, else the display name.
    std::string StationId() const;
    void SetStationId(std::string stationId) { stationIdOverride_ = std::move(stationId); }
    const std::string& UniqueName() const { return uniqueName; }
    const ICraftingCategory* GetCategory() const;
    static framework::EventManager* GetEventBus();

    ItemCollectionBase& craftingItemsCollection() { return *crafting_; }
    ItemCollectionBase& rewardItemsCollection() { return *reward_; }
    CraftingProgressContainer& ProgressContainer() { return *container_; }
    const std::shared_ptr<CraftingProgressContainer>& SharedProgressContainer() const { return container_; }
    void SetProgressContainer(std::shared_ptr<CraftingProgressContainer> container);
    // One structure for every station of the run, made by the first station created.
    static SharedContainerStructure* SharedContainers() { return sharedContainers_.get(); }
    static void SetSharedContainers(std::unique_ptr<SharedContainerStructure> containers);
    // A container for `validator`'s jobs; its sounds play on the validator object's audio source, if any.
    static std::shared_ptr<CraftingProgressContainer> CreateContainer(ICraftingActionValidator* validator,
                                                                      std::int32_t id);
    // The key the station's container is shared under: its category's type and the station's class.
    std::int32_t ContainerCategoryKey() const;
    // Whether the station has ingredient slots; one without is never opened.
    bool HasDataCollection() const;

    // The station's own listeners: raised after the container's event, for this station's jobs only.
    ListenerId AddCraftStartedListener(CraftingDelegates::CraftStartedHandler listener);
    ListenerId AddCraftSucceededListener(CraftingDelegates::CraftSucceededHandler listener);
    ListenerId AddCraftFailedListener(CraftingDelegates::CraftFailedHandler listener);
    ListenerId AddCraftProgressListener(CraftingDelegates::CraftProgressHandler listener);
    ListenerId AddCraftCanceledListener(CraftingDelegates::CraftCanceledHandler listener);
    void RemoveCraftStartedListener(ListenerId id);
    void RemoveCraftSucceededListener(ListenerId id);
    void RemoveCraftFailedListener(ListenerId id);
    void RemoveCraftProgressListener(ListenerId id);
    void RemoveCraftCanceledListener(ListenerId id);
    ICraftingStationWindow* window() const { return windowObject_ ? window_ : nullptr; }
    // The window is open for this station.
    bool IsWindowBound() const;

    // ITriggerUseHandler: both answer false, so other handlers run as well.
    bool OnTriggerUsed(platform::GameObject* player) override;
    bool OnTriggerUnUsed(platform::GameObject* player) override;

    // The crafting window: the station shows and hides it, a trigger on the station follows it.
    windows::UIWindow* TriggerWindow() override;

    virtual void CopyItemsFromUIToDataCollection();
    virtual void CopyItemsFromDataCollectionToUI();

    // The validator's part: the rounds run on the station; the window checks, takes and stores.
    platform::Behaviour* SceneObject() override { return this; }
    bool CanCraftBlueprint(CraftInfo& craftInfo, bool isNeedPopup) override;
    void TakeRoundIngredients(CraftInfo& craftInfo) override;
    void GiveCraftResult(CraftInfo& craftInfo) override;

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void SetWindow() {}
    void SetWindow(ICraftingStationWindow* window);
    // Empties the window's layout and reward slots without events (the items stay here).
    virtual void DetachWindowSlots();
    // Whether the scene must give the station as many slots as the window shows (checked at use).
    virtual bool ChecksWindowSlotCounts() const { return true; }
    // The container's events for this station's jobs.
    void OnContainerCraftStarted(CraftInfo& craftInfo);
    void OnContainerCraftSucceeded(CraftInfo& craftInfo);
    void OnContainerCraftCanceled(CraftInfo& craftInfo, float progress);
    void OnContainerCraftFailed(CraftInfo& craftInfo);
    void OnContainerCraftProgress(CraftInfo& craftInfo, float progress);
    // The data collection's events: items brought in from another collection, and items gone.
    void OnDataItemsAdded(const std::vector<InventoryItemBase*>& items, std::uint32_t amount, bool fromCollection);
    void OnDataItemRemoved(InventoryItemBase* item, std::uint32_t itemID, std::uint32_t slot, std::uint32_t amount);
    // Slot i of `to` refers to the item of slot i of `from`, as far as both reach.
    static void CopySlots(const ItemCollectionBase& from, ItemCollectionBase& to);
    static void EmptySlots(ItemCollectionBase& collection);

    std::unique_ptr<ItemCollectionBase> crafting_;
    std::unique_ptr<ItemCollectionBase> reward_;

private:
    template <class H>
    struct Listener {
        ListenerId id;
        H handler;
    };
    template <class H>
    using Listeners = std::vector<Listener<H>>;
    template <class H>
    ListenerId AddTo(Listeners<H>& list, H handler);
    template <class H, class... A>
    static void Raise(const Listeners<H>& list, A&... args);
    bool IsOwnJob(const CraftInfo& craftInfo) const;
    void TakeContainer();
    void ReleaseContainer();
    // A window whose slot counts the station's collections do not match is named in the log once.
    void CheckWindowSlotCounts();
    void PublishItemAdded(const InventoryItemBase& item, std::uint32_t slot);
    void PublishItemRemoved(const InventoryItemBase& item, std::uint32_t slot);
    void SubscribeWindow();
    void UnsubscribeWindow();
    void CloseBoundWindow();
    // Items the player moves between the window and the bag leave one store
    // for the other: a save point at the end of the frame writes both.
    void RequestSavePoint();
    bool savePointQueued_ = false;

    std::string stationIdOverride_;
    std::shared_ptr<CraftingProgressContainer> container_;
    std::vector<ListenerId> containerListeners_;
    static std::unique_ptr<SharedContainerStructure> sharedContainers_;
    Listeners<CraftingDelegates::CraftStartedHandler> started_;
    Listeners<CraftingDelegates::CraftSucceededHandler> succeeded_;
    Listeners<CraftingDelegates::CraftFailedHandler> failed_;
    Listeners<CraftingDelegates::CraftProgressHandler> progress_;
    Listeners<CraftingDelegates::CraftCanceledHandler> canceled_;
    ListenerId nextListener_ = 1;
    bool slotCountsReported_ = false;
    // The window and its scene object, which says whether it still lives.
    ICraftingStationWindow* window_ = nullptr;
    platform::WeakRef<platform::Behaviour> windowObject_;
    // The data collections' changes, copied to the window while it is open for this station.
    std::vector<platform::Connection> dataChanged_;
    // The window's changes, copied back; held only while the window is open for this station.
    std::vector<platform::Connection> windowChanged_;
};
HF_TYPE(CraftingTriggerBase, "Survival.Crafting.CraftingTriggerBase", HF_BASES(platform::Behaviour),
        .module = "Game", .creatable = false)
HF_RECORD(CraftingTriggerBase, categoryId, uniqueName, fallbackName, craftingSlots, rewardSlots, removeItemsAtStart,
          shareSetting)

} // namespace game
