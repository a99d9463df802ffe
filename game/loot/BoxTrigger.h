#pragma once
// A loot container on a location: a crate, a locker, a car trunk, a corpse's
// loot pile, the player's own corpse. It holds its items in an array of cells,
// an optional locked part (hack loot, opened for gold) and currency amounts.
// Used by the player, it shows its contents in the one shared loot window
// (BoxUI) and keeps its cells in step with what the player does there; in the
// player's auto-collect mode it moves its items straight into the player's
// main loot collection instead, one a second.
//
// Ownership: the box owns the item objects of its cells (they live in the item
// world); ClearAndHide, DestroyItems and the box's destruction destroy them.
// Between two openings the window holds none of them: the box fills the window
// when it opens and takes its cells back, emptying the window, when it closes.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/locations/tutorial/ITutorialLootBox.h"
#include "game/items/collections/IInventoryItemContainer.h"
#include "game/player/IPlayerCorpseBox.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/ITriggerUseHandler.h"
#include "ui/general/ITriggerWindowContainer.h"

namespace game {

class BoxUI;
class CurrencyDecorator;
class HackLootContainerView;
class IItemBase;
class InventoryItemBase;
class ItemCollectionBase;
namespace windows {
class UIWindow;
}

// An item the scene places in a box that rolls no loot.
struct BoxPresetItem {
    std::uint32_t itemId = 0;
    std::uint32_t amount = 1;
    std::int32_t durability = 0;
};
HF_RECORD(BoxPresetItem, itemId, amount, durability)

// A currency amount a box holds.
struct BoxCurrency {
    std::uint32_t currencyID = 0;
    float amount = 0.0f;
};
HF_RECORD(BoxCurrency, currencyID, amount)

// Who is using the box, as the box sees it: the player character unless a
// test or a tool stands in.
class ILootPlayer {
public:
    virtual ~ILootPlayer() = default;
    virtual bool IsAutoCollectEnabled() const = 0;
    virtual void SetInteractionFlag(bool value) = 0;
};

class BoxTrigger : public platform::Behaviour,
                   public IPlayerCorpseBox,  // an IInventoryItemContainer
                   public general::ITriggerUseHandler,
                   public general::ITriggerWindowContainer,
                   public ITutorialLootBox {
    HF_TYPE_BODY(BoxTrigger)
public:
    static constexpr std::int32_t kDefaultCells = 25;
    static constexpr const char* kNoWindowWarning = "No Box window set, yet there's a Boxable object in the scene";

    BoxTrigger();
    ~BoxTrigger() override;

    // Raised by auto-collection for every item it moves into the inventory.
    static platform::Event<const IItemBase*, std::uint32_t>& ItemTaken();
    platform::Event<InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t> ItemRemoved;
    platform::Event<> Emptied;
    platform::Event<> Opened;
    platform::Event<> ItemsChanged;

    // Scene settings.
    std::string uniqueName;
    std::string CollectionName;
    std::int32_t MaxCells = kDefaultCells;
    bool SpawnedAtRuntime = false;
    bool IsLoot = false;
    bool SkipSaveWhenEmpty = false;
    bool DestroyWhenEmpty = false;
    // Price in gold of the locked part; 0 or less: unlocked; -1 once paid.
    std::int32_t HackPrice = 0;
    std::string HackTableName;
    std::vector<BoxCurrency> Currencies;
    std::vector<BoxPresetItem> presetItems;
    // True until the box is first opened; kept with the location's save.
    bool FirstCheck = false;
    // Stands in for the player character (tests, tools); null: the player.
    ILootPlayer* player = nullptr;

    // IInventoryItemContainer. Setting the cells raises ItemsChanged.
    std::string UniqueName() const override { return uniqueName; }
    void SetUniqueName(std::string name) override { uniqueName = std::move(name); }
    IInventoryItemContainer& LootContainer() override { return *this; }
    platform::Event<>& EmptiedEvent() override { return Emptied; }
    const ItemCells& Items() const override { return items_; }
    void SetItems(ItemCells items) override;
    const ItemCells& HackItems() const { return hackItems_; }
    void SetHackItems(ItemCells items) { hackItems_ = std::move(items); }
    bool IsOpen() const { return isOpen_; }
    bool IsCollecting() const { return collectRoutine_.IsRunning(); }
    bool IsInert() const { return inert_; }
    BoxUI* boxUI() const;
    HackLootContainerView* hackView() const;
    platform::GameObject* questMarker() const { return questMarker_.Get(); }

    // ITriggerUseHandler: both answer false, so other handlers run as well.
    bool OnTriggerUsed(platform::GameObject* user) override;
    bool OnTriggerUnUsed(platform::GameObject* user) override;
    // The loot window: the box shows and hides it, a trigger on the box follows it.
    windows::UIWindow* TriggerWindow() override;
    // Closes without the final ItemsChanged.
    void OnTriggerUnUsed();

    // Puts a new item of the id into the first empty cell, or a new last cell.
    void AddItem(std::uint32_t itemId);
    // Takes an existing item object into the first empty cell, or a new last
    // cell; raises ItemsChanged.
    void Add(InventoryItemBase& item) override;
    void RemoveItem(std::uint32_t slot);
    void ClearAndHide();
    void DestroyItems();
    // The corpse's reset: the same as DestroyItems.
    void Clear() override { DestroyItems(); }
    platform::GameObject& BoxObject() override { return GetGameObject(); }
    void UpdateQuestMarker();
    void SetQuestMarker(bool active);
    void PullFromWindow();
    void CheckEmptied();
    void NameFromInstanceId();
    // Any cell of either part holds an item.
    bool HoldsItems() const;

    void Awake() override;
    void Start() override;

protected:
    void OnDestroy() override;

private:
    ILootPlayer* ActivePlayer();
    void MarkOpen();
    platform::Routine CollectItems();
    void FinishCollecting();
    void OnWindowItemsAdded();
    void OnWindowItemRemoved(InventoryItemBase* item, std::uint32_t itemId, std::uint32_t slot, std::uint32_t amount);
    void OnWindowCurrencyChanged(const CurrencyDecorator& changed);
    void StopListening();
    void HideMiniMapMarker(bool lootToo);

    ItemCells items_;
    ItemCells hackItems_;
    platform::WeakRef<platform::GameObject> questMarker_;
    platform::WeakRef<windows::UIWindow> window_;
    bool inert_ = false;
    bool isOpen_ = false;
    bool started_ = false;
    platform::RoutineHandle collectRoutine_;
    bool collectRoutineSet_ = false;
    std::vector<platform::Connection> windowConnections_;
};
HF_TYPE(BoxTrigger, "Survival.Loot.BoxTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(BoxTrigger, uniqueName, CollectionName, MaxCells, SpawnedAtRuntime, IsLoot, SkipSaveWhenEmpty,
          DestroyWhenEmpty, HackPrice, HackTableName, Currencies, presetItems, FirstCheck)

} // namespace game
