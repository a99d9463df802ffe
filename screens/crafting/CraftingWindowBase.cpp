/*
 * Drives a crafting window: it holds the selected category and blueprint, paints the preview of
 * the results and passes craft requests to a progress container. The container is either the
 * window's own or one lent by a station; the window listens to at most one at a time and passes
 * its events on to its own listeners. Where the window is the container's validator, questions
 * about resources and space come back to it and are answered through InventoryCraftHints. Awake
 * sets this up, and OnDestroy undoes the bindings before the own container goes.
 */
#include "screens/crafting/CraftingWindowBase.h"

#include <utility>

#include "framework/events/EventManager.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftInfo.h"
#include "game/crafting/CraftResourcesMissingEvent.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemWorld.h"
#include "game/items/IItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/crafting/InventoryCraftHints.h"
#include "ui/general/PlayerManager.h"
#include "screens/inventory/slots/ItemCollectionSlotUIBase.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowUtility.h"

namespace game {

namespace {

template <class H>
struct Listener {
    CraftingWindowBase::ListenerId id;
    H handler;
};

template <class H>
void RemoveById(std::vector<Listener<H>>& list, CraftingWindowBase::ListenerId id) {
    std::erase_if(list, [id](const Listener<H>& entry) { return entry.id == id; });
}

// Calls a copy, so that a listener may remove itself or others.
template <class H, class... A>
void Raise(const std::vector<Listener<H>>& list, A&... args) {
    // A listener removed during the round is still called in that round if its turn had not come,
    // and one added during it waits for the next.
    const std::vector<Listener<H>> copy = list;
    for (const Listener<H>& entry : copy) entry.handler(args...);
}

// An empty translation counts as missing, so the caller gets the fallback rather than a blank
// text.
std::string TextOr(const char* key, const char* fallback) {
    std::string text;
    if (platform::LocalizationManager::TryGetTranslation(key, text) && !text.empty()) return text;
    return fallback;
}

// What a job queued without a check takes: from the player and the home storage.
void RemoveFromHome(std::uint32_t itemId, std::uint32_t amount) { InventoryCraftHints::RemoveOwned(itemId, amount); }

} // namespace

struct CraftingWindowBase::Handlers {
    std::vector<Listener<CraftingDelegates::CraftStartedHandler>> started;
    std::vector<Listener<CraftingDelegates::CraftSucceededHandler>> succeeded;
    std::vector<Listener<CraftingDelegates::CraftFailedHandler>> failed;
    std::vector<Listener<CraftingDelegates::CraftProgressHandler>> progress;
    std::vector<Listener<CraftingDelegates::CraftCanceledHandler>> canceled;
    // One counter serves the five lists, so an id is unique across them: with 1 given to a started
    // listener and 2 to a progress listener, removing 2 from the started list finds nothing.
    ListenerId next = 1;
};

CraftingWindowBase::CraftingWindowBase()
    : layout_(std::make_unique<ItemCollectionBase>()), reward_(std::make_unique<ItemCollectionBase>()),
      handlers_(std::make_unique<Handlers>()) {}

CraftingWindowBase::~CraftingWindowBase() { SetProgressContainer(nullptr); }

windows::UIWindow* CraftingWindowBase::Window() {
    // Looked up once, and a missing window is remembered too: without the flag each call would
    // repeat the component search. The weak reference reads as none once the window is gone.
    if (!windowLookedUp_) {
        window_ = GetComponent<windows::UIWindow>();
        windowLookedUp_ = true;
    }
    return window_.Get();
}

bool CraftingWindowBase::IsShown() {
    windows::UIWindow* window = Window();
    return window && window->IsVisible();
}

CraftingWindowBase::ListenerId CraftingWindowBase::AddCraftStartedListener(CraftingDelegates::CraftStartedHandler l) {
    handlers_->started.push_back({handlers_->next, std::move(l)});
    return handlers_->next++;
}
CraftingWindowBase::ListenerId CraftingWindowBase::AddCraftSucceededListener(
    CraftingDelegates::CraftSucceededHandler l) {
    handlers_->succeeded.push_back({handlers_->next, std::move(l)});
    return handlers_->next++;
}
CraftingWindowBase::ListenerId CraftingWindowBase::AddCraftFailedListener(CraftingDelegates::CraftFailedHandler l) {
    handlers_->failed.push_back({handlers_->next, std::move(l)});
    return handlers_->next++;
}
CraftingWindowBase::ListenerId CraftingWindowBase::AddCraftProgressListener(CraftingDelegates::CraftProgressHandler l) {
    handlers_->progress.push_back({handlers_->next, std::move(l)});
    return handlers_->next++;
}
CraftingWindowBase::ListenerId CraftingWindowBase::AddCraftCanceledListener(CraftingDelegates::CraftCanceledHandler l) {
    handlers_->canceled.push_back({handlers_->next, std::move(l)});
    return handlers_->next++;
}
void CraftingWindowBase::RemoveCraftStartedListener(ListenerId id) { RemoveById(handlers_->started, id); }
void CraftingWindowBase::RemoveCraftSucceededListener(ListenerId id) { RemoveById(handlers_->succeeded, id); }
void CraftingWindowBase::RemoveCraftFailedListener(ListenerId id) { RemoveById(handlers_->failed, id); }
void CraftingWindowBase::RemoveCraftProgressListener(ListenerId id) { RemoveById(handlers_->progress, id); }
void CraftingWindowBase::RemoveCraftCanceledListener(ListenerId id) { RemoveById(handlers_->canceled, id); }

void CraftingWindowBase::SetProgressContainer(CraftingProgressContainer* container) {
    // The ids are kept in the order of the pushes below: progress, canceled, failed, started,
    // succeeded. The removals go by that index, so a new event must be added at the same place in
    // both, and the count of 5 changed with it.
    if (container_ && containerHandlers_.size() == 5) {
        container_->RemoveCraftProgressListener(containerHandlers_[0]);
        container_->RemoveCraftCanceledListener(containerHandlers_[1]);
        container_->RemoveCraftFailedListener(containerHandlers_[2]);
        container_->RemoveCraftStartedListener(containerHandlers_[3]);
        container_->RemoveCraftSucceededListener(containerHandlers_[4]);
    }
    containerHandlers_.clear();
    container_ = container;
    if (!container_) return;
    containerHandlers_.push_back(
        container_->AddCraftProgressListener([this](CraftInfo& job, float p) { OnCraftProgress(job, p); }));
    containerHandlers_.push_back(
        container_->AddCraftCanceledListener([this](CraftInfo& job, float p) { OnCraftCanceled(job, p); }));
    containerHandlers_.push_back(container_->AddCraftFailedListener([this](CraftInfo& job) { OnCraftFailed(job); }));
    containerHandlers_.push_back(container_->AddCraftStartedListener([this](CraftInfo& job) { OnCraftStarted(job); }));
    containerHandlers_.push_back(
        container_->AddCraftSucceededListener([this](CraftInfo& job) { OnCraftSucceeded(job); }));
}

void CraftingWindowBase::UseFreshOwnContainer() {
    auto fresh = std::make_unique<CraftingProgressContainer>();
    // The window itself answers the checks for its own container, whereas a station's container is
    // given the validator passed with it.
    fresh->Validator = this;
    fresh->instanceID = GetGameObject().GetInstanceID();
    fresh->homeStorageRemover = RemoveFromHome;
    // The new container is bound while the old one is still alive, because SetProgressContainer
    // must take the handlers off the old one. Replacing own_ first would leave container_ pointing
    // at a destroyed object.
    SetProgressContainer(fresh.get());
    // The old own container (and a round still running on it) ends only now.
    own_ = std::move(fresh);
}

std::string CraftingWindowBase::LayoutCollectionName() { return GetGameObject().Name() + " Layout"; }
std::string CraftingWindowBase::RewardCollectionName() { return GetGameObject().Name() + " Rewards"; }

void CraftingWindowBase::Awake() {
    layout_->collectionName = LayoutCollectionName();
    layout_->InitialCollectionSize(layoutSlots);
    layout_->Awake();
    reward_->collectionName = RewardCollectionName();
    reward_->InitialCollectionSize(rewardSlots);
    reward_->Awake();

    if (BlueprintCatalog* catalog = BlueprintCatalog::Instance()) category_ = catalog->GetCategory(CategoryId);
    UseFreshOwnContainer();
    if (windows::UIWindow* window = Window()) {
        window->AddOnShow(windows::UIWindow::Listener(this, &CraftingWindowBase::OnShow));
        window->AddOnHide(windows::UIWindow::Listener(this, &CraftingWindowBase::OnWindowHidden));
        callbacksBound_ = true;
    }
    if (platform::Button* button = CraftButton.Get())
        button->onClick.AddListener(platform::SceneEvent<>::Listener(this, &CraftingWindowBase::CraftClicked));
    if (general::PlayerManager* players = general::PlayerManager::instance()) {
        playerManager_ = players;
        players->AddPlayerChanged(general::PlayerManager::Listener(this, &CraftingWindowBase::OnPlayerChanged));
        if (general::Player* player = players->CurrentPlayer()) OnPlayerChanged(nullptr, player);
    }
}

void CraftingWindowBase::OnPlayerChanged(general::Player*, general::Player*) {
    // Always from an empty list, so that no collection is followed twice.
    currencyChanged_.clear();
    // Both arguments are unused: the collections come from the current inventory manager. Without
    // one the window follows no currency until the next player change.
    InventoryManager* manager = InventoryManager::Current();
    if (!manager) return;
    std::vector<ItemCollectionBase*> loot;
    for (ItemCollectionBase* collection : manager->GetLootToCollections(loot))
        if (collection)
            currencyChanged_.push_back(collection->OnCurrencyChanged.Connect(
                [this](float before, CurrencyDecorator& decorator) { OnCurrencyChanged(before, decorator); }));
}

void CraftingWindowBase::OnCurrencyChanged(float, CurrencyDecorator&) {
    if (!blueprint_) return;
    const BlueprintEntity* selected = blueprint_;
    SetBlueprint(selected);
    RepaintResults(selected, false);
}

void CraftingWindowBase::OnDestroy() {
    // The player manager may be gone before the window; the weak reference then reads as none. The
    // listener is built anew from the same object and method as in Awake, to match the one added
    // there.
    if (general::PlayerManager* players = playerManager_.Get())
        players->RemovePlayerChanged(general::PlayerManager::Listener(this, &CraftingWindowBase::OnPlayerChanged));
    currencyChanged_.clear();
    if (callbacksBound_) {
        // Uses the stored reference, not Window(), so no component search starts during
        // destruction.
        if (windows::UIWindow* window = window_.Get()) {
            window->RemoveOnShow(windows::UIWindow::Listener(this, &CraftingWindowBase::OnShow));
            window->RemoveOnHide(windows::UIWindow::Listener(this, &CraftingWindowBase::OnWindowHidden));
        }
        callbacksBound_ = false;
    }
    // A station's container outlives the window's use of it only while bound: let go of it now.
    SetProgressContainer(nullptr);
    // Only after the unbinding above, which still calls into the container when it is the own one.
    own_.reset();
}

void CraftingWindowBase::OnShow() { SetCategory(category_); }

void CraftingWindowBase::CraftItem(std::int32_t amount) {
    // One round at a time: a request during a running one is dropped without a message.
    if (!container_ || container_->IsCrafting()) return;
    if (!blueprint_) {
        platform::Log::Warning("No blueprint selected, can't craft.", this);
        return;
    }
    // A station that runs its own rounds takes the request over: it gets the blueprint but not the
    // amount, and the window's container is not started.
    if (stationCraft_) {
        stationCraft_(blueprint_);
        AfterCraftRequested();
        return;
    }
    container_->CraftItem(nullptr, category_, blueprint_, amount, &GetRewardCollection(), &GetCraftCollection());
    AfterCraftRequested();
}

void CraftingWindowBase::OnCraftSucceeded(CraftInfo& job) { Raise(handlers_->succeeded, job); }
void CraftingWindowBase::OnCraftStarted(CraftInfo& job) { Raise(handlers_->started, job); }
void CraftingWindowBase::OnCraftFailed(CraftInfo& job) { Raise(handlers_->failed, job); }
void CraftingWindowBase::OnCraftCanceled(CraftInfo& job, float progress) { Raise(handlers_->canceled, job, progress); }
void CraftingWindowBase::OnCraftProgress(CraftInfo& job, float progress) {
    ProgressBar.Repaint(progress, 1.0f);
    Raise(handlers_->progress, job, progress);
}

// Binds the window to a station, then shows it. The station callback is cleared first, or a craft
// here could go to the station opened before. The category is set before Show because OnShow
// applies whatever category_ holds at that moment. When the own container is used, the validator
// argument plays no part.
void CraftingWindowBase::ShowForStation(const ICraftingCategory* category, CraftingProgressContainer* progressContainer,
                                        ICraftingActionValidator* validator,
                                        ItemCollectionBase* removeItemsFromCollection,
                                        ItemCollectionBase* storeRewardItemsInCollection) {
    // A station that runs its own rounds sets this again after it has opened the window.
    stationCraft_ = nullptr;
    removeFrom_ = removeItemsFromCollection;
    storeIn_ = storeRewardItemsInCollection;
    if (UseOwnProgressContainer || !progressContainer) {
        UseFreshOwnContainer();
    } else {
        SetProgressContainer(progressContainer);
        progressContainer->Validator = validator;
        // A remover already set on the station's container is kept; only an empty one gets the
        // default.
        if (!progressContainer->homeStorageRemover) progressContainer->homeStorageRemover = RemoveFromHome;
    }
    SetCategory(category);
    if (windows::UIWindow* window = Window()) window->Show();
}

void CraftingWindowBase::CloseWindow() {
    stationCraft_ = nullptr;
    // Replacing the container takes the window's handlers off a station's one, which is not owned
    // here and is not stopped by this.
    UseFreshOwnContainer();
    removeFrom_ = nullptr;
    storeIn_ = nullptr;
    if (windows::UIWindow* window = Window()) window->Hide();
}

void CraftingWindowBase::SetCategory(const ICraftingCategory* categoryEntity) { category_ = categoryEntity; }

void CraftingWindowBase::SetBlueprint(const BlueprintEntity* blueprintEntity) {
    blueprint_ = blueprintEntity;
    // Null clears the selection, after which CraftItem starts nothing; no repaint is made for it.
    if (blueprint_) RepaintBlueprint(blueprint_);
}

void CraftingWindowBase::RepaintBlueprint(const BlueprintEntity* blueprint) {
    if (platform::Text* name = NameText.Get()) name->SetText(blueprint ? blueprint->GetNameLocalize() : "");
    if (platform::Text* description = DescriptionText.Get())
        description->SetText(blueprint ? blueprint->GetDescription() : "");
    ProgressBar.Repaint(0.0f, 1.0f);
    RepaintResults(blueprint, false);
}

void CraftingWindowBase::RepaintResults(const BlueprintEntity* blueprintEntity, bool forcePaint) {
    platform::Transform* results = ResultsContainer.Get();
    if (!results) return;
    // A copy of the list, because taking a child off its parent changes the children being walked.
    const std::vector<platform::Transform*> children = results->Children();
    for (platform::Transform* child : children) {
        // Off the container at once: the destroy itself waits for the frame's end.
        child->SetParent(nullptr, false);
        platform::Destroy(child->GetGameObject());
    }
    if (!blueprintEntity) return;
    // No preview while a result waits to be taken.
    ItemCollectionBase& rewards = GetRewardCollection();
    // The slots are checked after the old preview is gone, so a waiting result leaves the
    // container empty. With three reward slots, one filled is enough to stop here; forcePaint
    // skips the test.
    if (!forcePaint && rewards.CollectionSize() > 0) {
        for (const auto& slot : rewards.Items())
            if (slot->item()) return;
    }
    // Blueprints marked IsFinding use a slot template of their own; if the chosen one is not
    // assigned, nothing is painted.
    inventory::ItemCollectionSlotUIBase* slotTemplate =
        blueprintEntity->Config().IsFinding ? FoundResultSlotTemplate.Get() : ResultSlotTemplate.Get();
    ItemController* controller = ItemController::Controller();
    if (!slotTemplate || !controller) return;
    for (const ItemAmount& row : blueprintEntity->ResultItems.Items) {
        const IItemBase* definition = controller->TryGetItemConfig(row.ItemId());
        // A row whose item has no definition is left out and the others still paint: three rows
        // with one unknown id give two slots.
        if (!definition) continue;
        inventory::ItemCollectionSlotUIBase& view = platform::Instantiate(*slotTemplate, results, false);
        view.GetGameObject().SetActive(true);
        view.Repaint(definition, row.Amount());
        windows::UIUtility::ResetTransform(view.GetTransform());
    }
}

std::vector<const BlueprintEntity*> CraftingWindowBase::GetBlueprints(const ICraftingCategory*) const {
    // The window's current category decides, not the argument; before one is set the list is
    // empty.
    if (!category_) return {};
    return category_->Blueprints().Entities;
}

std::string CraftingWindowBase::FullCollectionText() {
    windows::UIWindow* window = Window();
    if (window && window->windowName == "CraftingStandard")
        return TextOr("Inventory_Popup/IsFull_Inventories", "Inventories is full");
    // The key is spelt with a Cyrillic capital Es (U+0421) before "ollection".
    return TextOr("Inventory_Popup/IsFull_Reward\xD0\xA1ollection", "Reward collection is full");
}

// Decides whether a craft may go ahead and tells the player why not. The popups depend on
// isNeedPopup, while the events for a full inventory or missing resources do not. Missing currency
// is refused without any message from here.
bool CraftingWindowBase::CanCraftBlueprint(CraftInfo& craftInfo, bool isNeedPopup) {
    InventoryCraftHints* hints = InventoryCraftHints::Instance();
    // Without the hints nothing can be checked, so the craft is refused as short of resources.
    const CraftCheckResult state = hints ? hints->GetCraftState(craftInfo) : CraftCheckResult::NotEnoughResources;
    ItemWorld* world = ItemWorld::Current();
    switch (state) {
    case CraftCheckResult::NotEnoughFreeSpace: {
        const std::string name = craftInfo.Blueprint ? craftInfo.Blueprint->GetName() : std::string();
        if (isNeedPopup && world) {
            world->langDatabase.collectionFull.Show(
                {name, craftInfo.Blueprint ? craftInfo.Blueprint->GetDescription() : std::string(),
                 FullCollectionText()});
        }
        if (framework::EventManager* bus = world ? world->EventBus() : nullptr) {
            InventoryFullSignal signal;
            signal.ItemName = name;
            signal.Source = "Craft";
            bus->Publish(signal);
        }
        return false;
    }
    case CraftCheckResult::NotEnoughCurrency:
        return false;
    case CraftCheckResult::Success:
        return true;
    case CraftCheckResult::NotEnoughResources:
        // The event goes out only when the results would fit, so a craft that lacks both resources
        // and space publishes nothing in this case.
        if (hints && hints->HasSpaceForResults(craftInfo)) {
            if (framework::EventManager* bus = world ? world->EventBus() : nullptr)
                bus->Publish(CraftResourcesMissingEvent(craftInfo.Blueprint));
        }
        if (isNeedPopup && world && craftInfo.Blueprint && !craftInfo.Blueprint->RequiredItems.Items.empty()) {
            // Only the first required item is named, and the test above for a non-empty list is
            // what makes front() valid. With no definition for that item, its two texts stay
            // empty.
            const IItemBase* first = ItemController::Controller()
                                         ? ItemController::Controller()->TryGetItemConfig(
                                               craftInfo.Blueprint->RequiredItems.Items.front().ItemId())
                                         : nullptr;
            world->langDatabase.missingItemsToCraft.Show({first ? first->ItemName() : std::string(),
                                                          first ? first->Description() : std::string(),
                                                          craftInfo.Blueprint->GetNameLocalize()});
        }
        return false;
    }
    return false;
}

void CraftingWindowBase::TakeRoundIngredients(CraftInfo& craftInfo) {
    // CanCraftBlueprint asks the same InventoryCraftHints, so the check and the removal go by one
    // source; without it nothing is taken.
    if (InventoryCraftHints* hints = InventoryCraftHints::Instance()) hints->ConsumeIngredients(craftInfo);
}

void CraftingWindowBase::GiveCraftResult(CraftInfo& craftInfo) {
    // Without the hints nothing is given, which matches CanCraftBlueprint refusing such a craft.
    if (InventoryCraftHints* hints = InventoryCraftHints::Instance()) hints->GiveResults(craftInfo, true);
}

} // namespace game
