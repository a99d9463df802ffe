/*
 * Opens and closes the base-building windows in answer to messenger events, and publishes the
 * number of owned furniture pieces as a badge. Messenger handlers and inventory subscriptions are
 * both held only while the HUD is enabled. Opening the building window also prepares the
 * assistant, switches building mode on and moves the camera, in an order the other steps rely on.
 * The assistant and the event bus may be set on the HUD or found globally, and either can be
 * absent.
 */
#include "game/building/hud/BuildingHud.h"

#include "framework/events/EventManager.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/camera/CameraController.h"
#include "game/building/hud/BuildingWindowBusEvents.h"
#include "game/building/hud/OwnedFurniture.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/core/GameCore.h"
#include "game/locations/hud/LocationSceneController.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/events/ProgressEvents.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/runtime/Log.h"
#include "ui/windows/WindowRegistrar.h"

namespace game {
namespace {

using Events = BuildingWindowEvents;
using WindowArg = EventMessengerArg1<platform::GameObject*>;
using OpenWindowArgs = EventMessengerArg2<platform::GameObject*, bool>;
using OpenBuildingArgs = EventMessengerArg2<bool, std::optional<BuildingInventoryType>>;

// The handlers of the events without arguments.
struct PlainHandler {
    const char* event;
    void (BuildingHud::*operation)();
};
// Adding and removing both walk this table, so the two cannot drift apart for these events. The
// three events with arguments are written out in both functions and have to be changed in both.
constexpr PlainHandler kPlainHandlers[] = {
    {Events::CLOSE_BUILDING_WND, &BuildingHud::CloseBuildingWindow},
    {Events::OPEN_CONFIRM_BUILDING_WND, &BuildingHud::OpenConfirmBuildingWindow},
    {Events::CLOSE_CONFIRM_BUILDING_WND, &BuildingHud::CloseConfirmBuildingWindow},
    {Events::OPEN_MANAGE_BUILDING_WND, &BuildingHud::OpenManageBuildingWindow},
    {Events::CLOSE_MANAGE_BUILDING_WND, &BuildingHud::CloseManageBuildingWindow},
    {Events::OPEN_MANAGE_FURNITURE_WND, &BuildingHud::OpenManageFurnitureWindow},
    {Events::CLOSE_MANAGE_FURNITURE_WND, &BuildingHud::CloseManageFurnitureWindow},
};

} // namespace

BuildingHud::~BuildingHud() = default;

// A bus set on the HUD wins over the core's. Null when there is neither, so publishers check the
// result.
framework::EventManager* BuildingHud::Bus() const {
    if (framework::EventManager* events = bus.Get()) return events;
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

BuildingAssistant* BuildingHud::Assistant() const {
    if (BuildingAssistant* set = assistant.Get()) return set;
    return BuildingAssistant::Instance();
}

void BuildingHud::SetActive(const platform::WeakRef<platform::GameObject>& window, bool active) {
    if (platform::GameObject* object = window.Get()) object->SetActive(active);
}

// Hooks that are already set are kept, both the assistant's close hook and the camera callback, so
// another owner can supply its own beforehand. The close hook holds the HUD weakly because the
// assistant may outlive it.
void BuildingHud::Start() {
    // The assistant closes the HUD when the player leaves home; a HUD gone by
    // then is skipped.
    if (BuildingAssistant* building = Assistant(); building && !building->hooks.closeHud)
        building->hooks.closeHud = [hud = platform::WeakRef<BuildingHud>(this)] {
            if (BuildingHud* live = hud.Get()) live->CloseAll();
        };
    // The building view is the running camera's, found at each call.
    if (!showBuildingView)
        showBuildingView = [](bool isAutoBuild) {
            if (CameraController* camera = CameraController::Instance()) camera->ShowBuildingView(isAutoBuild);
        };
    // The first count has to be published here, as the collection signals only report later
    // changes.
    RefreshBadge();
}

void BuildingHud::OnEnable() {
    AddMessengerHandlers();
    FollowFirstCollection();
}

void BuildingHud::OnDisable() {
    RemoveMessengerHandlers();
    DropCollectionHandlers();
}

// The collection handlers capture a plain pointer to this HUD, so they must be gone before it is.
// Dropping them again after OnDisable is expected.
void BuildingHud::OnDestroy() { DropCollectionHandlers(); }

void BuildingHud::AddMessengerHandlers() {
    OpenWindowArgs::AddListener(Events::OPEN_WINDOW, MessengerHandler<void(platform::GameObject*, bool)>::Bind(
                                                         *this, &BuildingHud::OpenWindow));
    WindowArg::AddListener(Events::CLOSE_WINDOW,
                           MessengerHandler<void(platform::GameObject*)>::Bind(*this, &BuildingHud::CloseWindow));
    OpenBuildingArgs::AddListener(Events::OPEN_BUILDING_WND,
                                  MessengerHandler<void(bool, std::optional<BuildingInventoryType>)>::Bind(
                                      *this, &BuildingHud::OpenBuildingWindow));
    for (const PlainHandler& plain : kPlainHandlers)
        EventMessenger::AddListener(plain.event, MessengerHandler<void()>::Bind(*this, plain.operation));
}

// Each Bind here must name the same object and operation as in AddMessengerHandlers, because the
// handler is built anew for removal and not kept from the time it was added.
void BuildingHud::RemoveMessengerHandlers() {
    OpenWindowArgs::RemoveListener(Events::OPEN_WINDOW, MessengerHandler<void(platform::GameObject*, bool)>::Bind(
                                                            *this, &BuildingHud::OpenWindow));
    WindowArg::RemoveListener(Events::CLOSE_WINDOW,
                              MessengerHandler<void(platform::GameObject*)>::Bind(*this, &BuildingHud::CloseWindow));
    OpenBuildingArgs::RemoveListener(Events::OPEN_BUILDING_WND,
                                     MessengerHandler<void(bool, std::optional<BuildingInventoryType>)>::Bind(
                                         *this, &BuildingHud::OpenBuildingWindow));
    for (const PlainHandler& plain : kPlainHandlers)
        EventMessenger::RemoveListener(plain.event, MessengerHandler<void()>::Bind(*this, plain.operation));
}

void BuildingHud::FollowFirstCollection() {
    // Old connections go first, so enabling again does not refresh the badge twice for one change.
    DropCollectionHandlers();
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) return;
    inventory->GetLootToCollections(lootCollections_);
    // Only the first loot collection is followed; a change in another one does not refresh the
    // badge by itself.
    ItemCollectionBase* first = lootCollections_.empty() ? nullptr : lootCollections_.front();
    if (!first) return;
    // The five signals differ in their arguments, which the handlers ignore: the badge is
    // recounted in full each time, so no running total can go wrong. The connections are stored so
    // that they can be dropped later.
    collectionHandlers_.push_back(first->OnAddedItem.Connect([this](const auto&...) { RefreshBadge(); }));
    collectionHandlers_.push_back(first->OnRemovedItem.Connect([this](const auto&...) { RefreshBadge(); }));
    collectionHandlers_.push_back(first->OnSwappedItems.Connect([this](const auto&...) { RefreshBadge(); }));
    collectionHandlers_.push_back(first->OnUsedItem.Connect([this](const auto&...) { RefreshBadge(); }));
    collectionHandlers_.push_back(first->OnResized.Connect([this](const auto&...) { RefreshBadge(); }));
}

// The assistant is passed on even when null, and the count is published also when it is 0, which
// lets a badge shown earlier be updated.
void BuildingHud::RefreshBadge() {
    const std::int32_t owned = CountOwnedFurniture(Assistant());
    if (framework::EventManager* events = Bus()) events->Publish(NotificationSetEvent(NotificationType::BuildingHud, owned));
}

void BuildingHud::OpenWindow(platform::GameObject* window, bool isCloseOthers) {
    // With an empty tag no other window is closed. The window being opened is left out of the
    // loop, so one that is already open is not switched off and on again. A null window with
    // isCloseOthers set just closes the tagged ones.
    if (isCloseOthers && !WindowTag.empty())
        for (platform::GameObject* tagged : platform::GameObject::FindGameObjectsWithTag(WindowTag))
            if (tagged != window) tagged->SetActive(false);
    if (window) window->SetActive(true);
}

void BuildingHud::CloseWindow(platform::GameObject* window) {
    if (window) window->SetActive(false);
}

void BuildingHud::OpenBuildingWindow(bool isAutoBuild, std::optional<BuildingInventoryType> buildingInventoryType) {
    if (auto* registry = windows::WindowRegistrar::Instance()) registry->Register(kWindowName);
    // A held attack lets go when the building window opens.
    if (LocationSceneController* hud = LocationSceneController::Instance()) hud->ReleaseAttack();
    // What the broadcaster's HideUI sends, also when the scene has no broadcaster.
    EventMessenger::BroadcastWithMode(Events::HIDE_UI, MessengerMode::DONT_REQUIRE_LISTENER);
    BuildingAssistant* building = Assistant();
    if (building) {
        // Placement is cancelled and the requested type stored before the window is activated, so
        // code that runs on activation already finds the request. An empty type is stored too and
        // replaces the one from an earlier opening.
        building->CancelPlacement();
        building->requestedInventoryType = buildingInventoryType;
    } else {
        // A missing assistant is only logged; the window still opens, but without building mode
        // and cells.
        platform::Log::Warning("[BuildingHud] Building window opened without a building assistant", this);
    }
    OpenWindow(BuildingWindow.Get(), false);
    if (building) {
        building->buildingModeOn = true;
        building->ShowCells();
    }
    // Published after the window is active and building mode is on, so listeners meet the finished
    // state. The camera moves last.
    if (framework::EventManager* events = Bus()) events->Publish(BuildingWindowOpenedEvent());
    if (showBuildingView) showBuildingView(isAutoBuild);
}

// Does not check whether the window is open: the name is unregistered and the closed event
// published on each call. The event goes out while the window object has not yet been hidden.
void BuildingHud::CloseBuildingWindow() {
    if (auto* registry = windows::WindowRegistrar::Instance()) registry->Unregister(kWindowName);
    if (framework::EventManager* events = Bus()) events->Publish(BuildingWindowClosedEvent());
    SetActive(BuildingWindow, false);
}

// Runs each close operation whether or not its window is open, so the closed event of the building
// window is published here as well.
void BuildingHud::CloseAll() {
    CloseBuildingWindow();
    CloseManageFurnitureWindow();
    CloseManageBuildingWindow();
    CloseConfirmBuildingWindow();
}

} // namespace game
