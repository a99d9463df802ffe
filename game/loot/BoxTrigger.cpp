#include "game/loot/BoxTrigger.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ContainerStorageGuard.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/locations/hud/MapMarker.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/loot/BoxUI.h"
#include "game/loot/HackLootContainerView.h"
#include "game/loot/ILootGenerator.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/actors/character/IQuestSlots.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "ui/windows/UIWindow.h"

namespace game {
namespace {

// The player character as the box sees it.
class CharacterLootPlayer final : public ILootPlayer {
public:
    bool IsAutoCollectEnabled() const override {
        auto* character = PlayerMainCharacterController::Instance();
        return character && character->IsAutoCollectEnabled();
    }
    void SetInteractionFlag(bool value) override {
        if (auto* character = PlayerMainCharacterController::Instance()) character->SetInteractionFlag(value);
    }
};

ItemCollectionBase* MainLootCollection() {
    InventoryManager* manager = InventoryManager::Current();
    if (!manager || manager->LootCollections().empty()) return nullptr;
    return manager->LootCollections().front().collection;
}

ItemList ToList(const ItemCells& cells) {
    ItemList list;
    list.reserve(cells.size());
    for (const auto& cell : cells) list.push_back(cell.Get());
    return list;
}

ItemCells FromCollection(const ItemCollectionBase& collection) {
    ItemCells cells;
    cells.reserve(collection.CollectionSize());
    for (const auto& slot : collection.Items()) cells.emplace_back(slot->item());
    return cells;
}

} // namespace

BoxTrigger::BoxTrigger() = default;
BoxTrigger::~BoxTrigger() = default;

platform::Event<const IItemBase*, std::uint32_t>& BoxTrigger::ItemTaken() {
    static platform::Event<const IItemBase*, std::uint32_t> taken{platform::EventErrorPolicy::LogAndContinue};
    return taken;
}

BoxUI* BoxTrigger::boxUI() const {
    InventoryManager* manager = InventoryManager::Current();
    return manager ? manager->lootWindow : nullptr;
}

windows::UIWindow* BoxTrigger::TriggerWindow() {
    BoxUI* window = boxUI();
    return window ? window->window.Get() : nullptr;
}

HackLootContainerView* BoxTrigger::hackView() const {
    InventoryManager* manager = InventoryManager::Current();
    return manager ? manager->hackLootWindow : nullptr;
}

ILootPlayer* BoxTrigger::ActivePlayer() {
    static CharacterLootPlayer character;
    return player ? player : &character;
}

void BoxTrigger::SetItems(ItemCells items) {
    items_ = std::move(items);
    ItemsChanged.Invoke();
}

bool BoxTrigger::HoldsItems() const {
    auto held = [](const ItemCells& cells) {
        return std::any_of(cells.begin(), cells.end(), [](const auto& cell) { return static_cast<bool>(cell); });
    };
    return held(items_) || held(hackItems_);
}

void BoxTrigger::Awake() {
    LocationSaveManager* saves = LocationSaveManager::Instance();
    if (saves && uniqueName.empty()) uniqueName = "Box_" + std::to_string(saves->NextBoxNumber());
}

void BoxTrigger::Start() {
    started_ = true;
    if (!boxUI()) {
        platform::Log::Warning(kNoWindowWarning, this);
        inert_ = true;
        return;
    }
    if (!GetGameObject().GetComponent<ILootGenerator>()) {
        // The scene's preset items become the box's own item objects.
        if (ItemController* catalogue = ItemController::Controller())
            for (const BoxPresetItem& preset : presetItems) {
                InventoryItemBase& item = catalogue->InstantiateItemView(preset.itemId);
                item.CurrentStackSize(std::max(preset.amount, 1u));
                item.CurrentDurability = preset.durability;
                Add(item);
            }
        presetItems.clear();
    }
    UpdateQuestMarker();
    if (BoxUI* window = boxUI()) window_ = window->window;
}

bool BoxTrigger::OnTriggerUsed(platform::GameObject*) {
    if (inert_ || !started_) return false;
    BoxUI* window = boxUI();
    HackLootContainerView* hack = hackView();
    if (!window) return false;
    if (ActivePlayer()->IsAutoCollectEnabled()) {
        MarkOpen();
        if (!collectRoutineSet_) {
            collectRoutineSet_ = true;
            collectRoutine_ = StartRoutine(CollectItems());
        }
        return false;
    }
    if (collectRoutine_.IsRunning()) StopRoutine(collectRoutine_);
    MarkOpen();
    FirstCheck = false;
    // Never fewer cells than the last filled one needs: items added past the
    // cell count (a corpse's gear, quest items) stay in the box.
    std::size_t cells = static_cast<std::size_t>(std::max(MaxCells, 0));
    for (std::size_t i = items_.size(); i > cells; --i)
        if (items_[i - 1]) {
            cells = i;
            break;
        }
    items_.resize(cells);
    window->SetItems(ToList(items_), false, true);
    if (hack) {
        const bool accepts = hack->canPutItemsInCollection;
        hack->canPutItemsInCollection = true;
        hack->Resize(static_cast<std::uint32_t>(hackItems_.size()), true);
        hack->SetItems(ToList(hackItems_), false, true);
        hack->canPutItemsInCollection = accepts;
    }
    for (const BoxCurrency& currency : Currencies) window->AddCurrency(currency.currencyID, currency.amount);
    PullFromWindow();
    window->collectionName = CollectionName;
    windowConnections_.push_back(window->OnAddedItem.Connect([this](const ItemList&, std::uint32_t, bool) {
        OnWindowItemsAdded();
    }));
    windowConnections_.push_back(window->OnRemovedItem.Connect(
        [this](InventoryItemBase* item, std::uint32_t id, std::uint32_t slot, std::uint32_t amount) {
            OnWindowItemRemoved(item, id, slot, amount);
        }));
    // A sort puts new stacks in the window's slots: the cells follow at once.
    windowConnections_.push_back(window->OnSorted.Connect([this] { PullFromWindow(); }));
    windowConnections_.push_back(window->OnCurrencyChanged.Connect(
        [this](float, CurrencyDecorator& changed) { OnWindowCurrencyChanged(changed); }));
    window->IsLoot = IsLoot;
    window->OpenBoxName = uniqueName;
    window->openBox = this;
    window->SetTutorialKey("");
    // A box whose contents are kept between runs is storage, not loot.
    window->HasStorage = ContainerStorageGuard::Present(&GetGameObject());
    if (ItemWorld* world = ItemWorld::Current(); world && world->EventBus()) {
        std::string location;
        if (GameManager* manager = GameManager::Instance()) location = manager->Map().CurrentLocation();
        world->EventBus()->Publish(TriggerUsedEvent(uniqueName, location));
    }
    windows::UIWindow::HideAll();
    if (windows::UIWindow* shown = window->window.Get()) shown->Show();
    if (hack) hack->Bind(this);
    return false;
}

void BoxTrigger::MarkOpen() {
    // Another box still bound to the window takes its cells back first: the
    // window's clearing below would otherwise empty that box.
    if (BoxUI* window = boxUI())
        if (BoxTrigger* other = window->openBox.Get(); other && other != this) other->OnTriggerUnUsed(nullptr);
    isOpen_ = true;
    Opened.Invoke();
    if (BoxUI* window = boxUI()) window->Clear(true);
    if (HackLootContainerView* hack = hackView()) hack->Clear(true);
}

bool BoxTrigger::OnTriggerUnUsed(platform::GameObject*) {
    OnTriggerUnUsed();
    ItemsChanged.Invoke();
    return false;
}

void BoxTrigger::OnTriggerUnUsed() {
    if (collectRoutineSet_) {
        if (collectRoutine_.IsRunning()) StopRoutine(collectRoutine_);
        collectRoutineSet_ = false;
        FirstCheck = false;
        ActivePlayer()->SetInteractionFlag(false);
    }
    const bool wasOpen = isOpen_;
    isOpen_ = false;
    BoxUI* window = boxUI();
    const bool pulls = !ActivePlayer()->IsAutoCollectEnabled() && wasOpen && !windowConnections_.empty();
    if (pulls) PullFromWindow();
    StopListening();
    if (window && pulls) {
        // The window gives the cells back: between openings it holds nothing,
        // so no slot can point at an item the box later destroys, and the
        // box's items lie in no collection again.
        HackLootContainerView* hack = hackView();
        window->Clear(false);
        if (hack) hack->Clear(false);
        for (const ItemCells* cells : {&items_, &hackItems_})
            for (const auto& cell : *cells)
                if (InventoryItemBase* item = cell.Get();
                    item && (item->ItemCollection == window || (hack && item->ItemCollection == hack)))
                    item->ItemCollection = nullptr;
    }
    if (window && window->openBox.Get() == this) window->openBox = nullptr;
    if (window) window->collectionName = BoxUI::kClosedName;
    if (window && window->window) window->window->Hide();
}

void BoxTrigger::StopListening() {
    for (platform::Connection& connection : windowConnections_) connection.Disconnect();
    windowConnections_.clear();
}

void BoxTrigger::PullFromWindow() {
    if (BoxUI* window = boxUI()) {
        // The listeners hear of the new cells once they are filled (home
        // storage counts them).
        items_ = FromCollection(*window);
        ItemsChanged.Invoke();
    }
    if (HackLootContainerView* hack = hackView()) hackItems_ = FromCollection(*hack);
}

void BoxTrigger::OnWindowItemsAdded() {
    PullFromWindow();
    UpdateQuestMarker();
}

void BoxTrigger::OnWindowItemRemoved(InventoryItemBase* item, std::uint32_t itemId, std::uint32_t slot,
                                     std::uint32_t amount) {
    if (slot >= items_.size()) return;
    PullFromWindow();
    if (slot < items_.size()) items_[slot] = nullptr;
    ItemRemoved.Invoke(item, itemId, slot, amount);
    CheckEmptied();
    UpdateQuestMarker();
}

void BoxTrigger::OnWindowCurrencyChanged(const CurrencyDecorator& changed) {
    if (platform::IsDestroyed(this)) {
        platform::Log::Exception(platform::InvalidOperationError("[Handled] Objects Has Been Destroyed"), this);
        return;
    }
    const std::uint32_t id = changed.Currency() ? changed.Currency()->ID : 0;
    bool kept = false;
    for (BoxCurrency& currency : Currencies)
        if (currency.currencyID == id) {
            currency.amount = changed.amount();
            kept = true;
            break;
        }
    // A currency put into a box that held none of it is kept too.
    if (!kept && changed.Currency() && changed.amount() > 0.0f) Currencies.push_back({id, changed.amount()});
    if (BoxUI* window = boxUI(); window && window->IsEmpty()) {
        HideMiniMapMarker(true);
        if (DestroyWhenEmpty) platform::Destroy(GetGameObject());
    }
}

void BoxTrigger::HideMiniMapMarker(bool lootToo) {
    if (auto* marker = GetGameObject().GetComponent<MiniMapMarker>())
        if (marker->layer == MiniMapLayer::zombie || (lootToo && marker->layer == MiniMapLayer::loot)) marker->Hide();
}

void BoxTrigger::CheckEmptied() {
    if (HoldsItems()) return;
    Emptied.Invoke();
    HideMiniMapMarker(false);
    if (DestroyWhenEmpty) platform::Destroy(GetGameObject());
    if (auto* map = GetGameObject().GetComponent<MapMarker>(); map && IsLoot) {
        map->Hide();
        if (auto* marker = GetGameObject().GetComponent<MiniMapMarker>()) marker->visible = false;
        GetGameObject().SetTag("Untagged");
    }
}

platform::Routine BoxTrigger::CollectItems() {
    ILootPlayer* user = ActivePlayer();
    user->SetInteractionFlag(true);
    ItemCollectionBase* main = MainLootCollection();
    for (std::size_t i = 0; main && i < items_.size() && items_[i]; ++i) {
        InventoryItemBase* item = items_[i].Get();
        const IItemBase* definition = item->ItemBase();
        const std::uint32_t stack = item->CurrentStackSize();
        if (!main->AddItem(item, nullptr, true, true, true, "", true)) break;
        ItemTaken().Invoke(definition, stack);
        items_[i] = nullptr;
        if (i + 1 < items_.size() && items_[i + 1] && main->CanAddItem(*items_[i + 1])) {
            co_await platform::WaitSeconds(1.0f);
            // The routine stops with the box; the main collection may have gone.
            main = MainLootCollection();
        }
    }
    FinishCollecting();
}

void BoxTrigger::FinishCollecting() {
    CheckEmptied();
    FirstCheck = false;
    isOpen_ = false;
    collectRoutineSet_ = false;
    ActivePlayer()->SetInteractionFlag(false);
}

void BoxTrigger::AddItem(std::uint32_t itemId) {
    ItemController* catalogue = ItemController::Controller();
    if (!catalogue) return;
    Add(catalogue->InstantiateItemView(itemId));
}

void BoxTrigger::Add(InventoryItemBase& item) {
    auto empty = std::find_if(items_.begin(), items_.end(), [](const auto& cell) { return !cell; });
    if (empty != items_.end())
        *empty = &item;
    else
        items_.emplace_back(&item);
    // Listeners (the home storage) count the new cell at once.
    ItemsChanged.Invoke();
    if (items_.size() > static_cast<std::size_t>(std::max(MaxCells, 0)))
        platform::Log::Info("[BoxTrigger] " + uniqueName + " holds items in cells beyond its " +
                                std::to_string(MaxCells) + "; they stay in the box",
                            this);
}

void BoxTrigger::RemoveItem(std::uint32_t slot) {
    if (slot < items_.size()) items_[slot] = nullptr;
}

void BoxTrigger::ClearAndHide() {
    DestroyItems();
    GetGameObject().SetActive(false);
}

void BoxTrigger::DestroyItems() {
    ItemCells old = std::move(items_);
    ItemCells oldHack = std::move(hackItems_);
    SetItems({});
    ItemWorld* world = ItemWorld::Current();
    if (!world) return;
    for (const ItemCells* cells : {&old, &oldHack})
        for (const auto& cell : *cells)
            // An item the player has taken lies in a collection and is no longer the box's.
            if (InventoryItemBase* item = cell.Get(); item && !item->ItemCollection) world->Destroy(item);
}

void BoxTrigger::UpdateQuestMarker() {
    IQuestSlots* quests = IQuestSlots::Current();
    if (quests)
        for (const auto& cell : items_)
            if (cell && quests->IsWanted(cell->ID())) return;
    SetQuestMarker(false);
}

void BoxTrigger::SetQuestMarker(bool active) {
    if (!active) {
        if (platform::GameObject* marker = questMarker_.Get()) platform::Destroy(*marker);
        questMarker_ = nullptr;
        return;
    }
    if (questMarker_) return;
    const auto* prefab = platform::Resources::Load<platform::Prefab>("MarkArrows");
    if (!prefab) return;
    platform::GameObject* marker = platform::Instantiate(*prefab, &GetGameObject().GetTransform());
    if (!marker) return;
    marker->SetName("MarkArrows");
    const platform::Vector3 scale = GetGameObject().GetTransform().LocalScale();
    marker->GetTransform().SetLocalPosition({0.0f, scale.y != 0.0f ? 2.0f / scale.y : 2.0f, 0.0f});
    questMarker_ = marker;
    if (auto* mini = GetGameObject().GetComponent<MiniMapMarker>()) mini->SetQuestColor();
}

void BoxTrigger::NameFromInstanceId() {
    const std::string& name = GetGameObject().Name();
    GetGameObject().SetName(name.substr(0, name.find(' ')));
    uniqueName = std::to_string(GetInstanceID());
}

void BoxTrigger::OnDestroy() {
    if (isOpen_ && boxUI()) OnTriggerUnUsed();
    StopListening();
    DestroyItems();
}

} // namespace game
