#pragma once
// The scene side of every crafting screen: shows one category with a selected
// blueprint (names, description, result previews, a progress bar), starts jobs
// on its crafting progress container and is itself the jobs' validator,
// checking, taking and storing through InventoryCraftHints. It re-raises the
// container's five job events to its own listeners, whichever container it
// uses at the moment.
//
// Alone it uses its own container and collections; a station hands it its
// container, validator and collections with ShowForStation until
// CloseWindow, after which a job still running there goes on without it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/crafting/CraftingProgressContainer.h"
#include "game/crafting/ICraftingActionValidator.h"
#include "game/crafting/ICraftingStationWindow.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/stats/ValueBarUI.h"

namespace platform {
class Button;
class Text;
class Transform;
}

namespace game {

class BlueprintEntity;
class CurrencyDecorator;
namespace general {
class Player;
class PlayerManager;
}
class ICraftingCategory;
class ItemCollectionBase;
namespace inventory {
class ItemCollectionSlotUIBase;
}
namespace windows {
class UIWindow;
}

class CraftingWindowBase : public platform::Behaviour, public ICraftingStationWindow {
    HF_TYPE_BODY(CraftingWindowBase)
public:
    using ListenerId = CraftingProgressContainer::ListenerId;

    CraftingWindowBase();
    ~CraftingWindowBase() override;

    std::string CategoryId;
    std::string WorkbenchId;
    bool UseOwnProgressContainer = false;
    std::string WindowId;
    // Slot counts of the window's own collections when it wakes.
    std::uint32_t layoutSlots = 4;
    std::uint32_t rewardSlots = 1;
    platform::WeakRef<platform::Transform> ResultsContainer;
    platform::WeakRef<inventory::ItemCollectionSlotUIBase> ResultSlotTemplate;
    platform::WeakRef<inventory::ItemCollectionSlotUIBase> FoundResultSlotTemplate;
    platform::WeakRef<platform::Text> NameText;
    platform::WeakRef<platform::Text> DescriptionText;
    inventory::ValueBarUI ProgressBar;
    platform::WeakRef<platform::Transform> NoticeAnchor;
    platform::WeakRef<platform::Button> CraftButton;

    ItemCollectionBase& LayoutCollection() override { return *layout_; }
    ItemCollectionBase& RewardCollection() override { return *reward_; }
    // Set while a station has the window open.
    ItemCollectionBase* RemoveItemsFromCollection() const override { return removeFrom_; }
    ItemCollectionBase* StoreRewardsCollection() const { return storeIn_; }
    // The station's collections while it has the window open, else the window's own.
    ItemCollectionBase& GetCraftCollection() { return removeFrom_ ? *removeFrom_ : *layout_; }
    ItemCollectionBase& GetRewardCollection() { return storeIn_ ? *storeIn_ : *reward_; }

    CraftingProgressContainer* ProgressContainer() const override { return container_; }
    const ICraftingCategory* CurrentCategory() const { return category_; }
    const BlueprintEntity* CurrentBlueprint() const { return blueprint_; }
    // The UI window on the same object, looked up once.
    windows::UIWindow* Window() override;
    bool IsShown();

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

    // Moves the window's job handlers to another container (null: none).
    void SetProgressContainer(CraftingProgressContainer* container);

    void Awake() override;
    void OnDestroy() override;

    // Follows the currencies of the new player's loot collections.
    virtual void OnPlayerChanged(general::Player* oldPlayer, general::Player* newPlayer);
    virtual void OnShow();
    virtual void OnWindowHidden() {}
    // Each kind of window says what its craft button does.
    virtual void CraftClicked() {}
    virtual void CraftItem(std::int32_t amount);
    virtual void AfterCraftRequested() {}
    virtual void ShowForStation(const ICraftingCategory* category, CraftingProgressContainer* progressContainer,
                                ICraftingActionValidator* validator, ItemCollectionBase* removeItemsFromCollection,
                                ItemCollectionBase* storeRewardItemsInCollection) override;
    void CloseWindow() override;
    void SetStationCraft(StationCraft craft) override { stationCraft_ = std::move(craft); }
    virtual void SetCategory(const ICraftingCategory* categoryEntity);
    virtual void SetBlueprint(const BlueprintEntity* blueprintEntity);
    virtual void RepaintBlueprint(const BlueprintEntity* blueprint);
    void RepaintResults(const BlueprintEntity* blueprintEntity, bool forcePaint);
    virtual std::vector<const BlueprintEntity*> GetBlueprints(const ICraftingCategory* category) const;

    // The validator's part.
    platform::Behaviour* SceneObject() override { return this; }
    bool CanCraftBlueprint(CraftInfo& craftInfo, bool isNeedPopup) override;
    void TakeRoundIngredients(CraftInfo& craftInfo) override;
    void GiveCraftResult(CraftInfo& craftInfo) override;

protected:
    // The names the window's two collections are found by.
    virtual std::string LayoutCollectionName();
    virtual std::string RewardCollectionName();
    virtual void OnCraftSucceeded(CraftInfo& craftInfo);
    virtual void OnCraftStarted(CraftInfo& craftInfo);
    virtual void OnCraftFailed(CraftInfo& craftInfo);
    virtual void OnCraftCanceled(CraftInfo& craftInfo, float progress);
    virtual void OnCraftProgress(CraftInfo& craftInfo, float progress);

private:
    struct Handlers;
    void OnCurrencyChanged(float amountBefore, CurrencyDecorator& decorator);
    void UseFreshOwnContainer();
    // The notice text for a full reward collection, chosen by the window's name.
    std::string FullCollectionText();

    std::unique_ptr<ItemCollectionBase> layout_;
    std::unique_ptr<ItemCollectionBase> reward_;
    ItemCollectionBase* removeFrom_ = nullptr;
    ItemCollectionBase* storeIn_ = nullptr;
    // The window's own container; a station's container is only borrowed.
    std::unique_ptr<CraftingProgressContainer> own_;
    CraftingProgressContainer* container_ = nullptr;
    std::unique_ptr<Handlers> handlers_;
    std::vector<ListenerId> containerHandlers_;
    const ICraftingCategory* category_ = nullptr;
    const BlueprintEntity* blueprint_ = nullptr;
    StationCraft stationCraft_;
    platform::WeakRef<general::PlayerManager> playerManager_;
    // One per watched loot collection (the collections that pay for crafts).
    std::vector<platform::Connection> currencyChanged_;
    platform::WeakRef<windows::UIWindow> window_;
    bool windowLookedUp_ = false;
    bool callbacksBound_ = false;
};
HF_TYPE(CraftingWindowBase, "Survival.Crafting.CraftingWindowBase", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CraftingWindowBase, CategoryId, WorkbenchId, UseOwnProgressContainer, WindowId, layoutSlots, rewardSlots,
          ResultsContainer, ResultSlotTemplate, FoundResultSlotTemplate, NameText, DescriptionText, ProgressBar,
          NoticeAnchor, CraftButton)

} // namespace game
