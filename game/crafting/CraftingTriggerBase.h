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

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/crafting/CraftingProgressContainer.h"
#include "game/crafting/ICraftingActionValidator.h"
#include "game/crafting/ICraftingStationWindow.h"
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

    std::string GetDisplayName() const;
    const ICraftingCategory* GetCategory() const;
    static framework::EventManager* GetEventBus();

    ItemCollectionBase& craftingItemsCollection() { return *crafting_; }
    ItemCollectionBase& rewardItemsCollection() { return *reward_; }
    CraftingProgressContainer& ProgressContainer() { return *container_; }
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
    void DetachWindowSlots();
    // Slot i of `to` refers to the item of slot i of `from`, as far as both reach.
    static void CopySlots(const ItemCollectionBase& from, ItemCollectionBase& to);
    static void EmptySlots(ItemCollectionBase& collection);

    std::unique_ptr<ItemCollectionBase> crafting_;
    std::unique_ptr<ItemCollectionBase> reward_;

private:
    void SubscribeWindow();
    void UnsubscribeWindow();
    void CloseBoundWindow();
    // Items the player moves between the window and the bag leave one store
    // for the other: a save point at the end of the frame writes both.
    void RequestSavePoint();
    bool savePointQueued_ = false;

    std::unique_ptr<CraftingProgressContainer> container_;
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
HF_RECORD(CraftingTriggerBase, categoryId, uniqueName, fallbackName, craftingSlots, rewardSlots, removeItemsAtStart)

} // namespace game
