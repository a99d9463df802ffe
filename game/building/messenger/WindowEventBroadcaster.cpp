/*
 * Turns each window call into one broadcast on the string-keyed messenger, so callers need no
 * pointer to the windows that react. Calls without arguments go through Send, while those with
 * arguments use the messenger typed for their payload. The broadcasting methods keep no state of
 * their own. What is shared is the engine's instance slot, which Awake fills, Instance reads and
 * the destructor empties.
 */
#include "game/building/messenger/WindowEventBroadcaster.h"

#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game {
namespace {

// One mode for every broadcast in this file: an open or close event may be sent while no window is
// listening for it.
constexpr MessengerMode kMode = MessengerMode::DONT_REQUIRE_LISTENER;

void Send(const char* name) { EventMessenger::BroadcastWithMode(name, kMode); }

} // namespace

// The slot is emptied only while it still holds this object, so destroying a second broadcaster
// leaves the registered one in place. The engine may already be gone by then, hence the null
// check.
WindowEventBroadcaster::~WindowEventBroadcaster() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (engine && engine->Instance<WindowEventBroadcaster>() == this) engine->SetInstance<WindowEventBroadcaster>(nullptr);
}

// Null has three causes: no current engine, an empty slot, or an instance flagged as destroyed
// whose destructor has not yet cleared the slot.
WindowEventBroadcaster* WindowEventBroadcaster::Instance() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    WindowEventBroadcaster* current = engine ? engine->Instance<WindowEventBroadcaster>() : nullptr;
    return current && !platform::IsDestroyed(current) ? current : nullptr;
}

void WindowEventBroadcaster::Awake() {
    // Since Instance() hides a destroyed broadcaster, a new one can take the slot before the old
    // destructor runs; that destructor then finds another pointer there and leaves it alone.
    if (!Instance()) platform::Engine::Current().SetInstance<WindowEventBroadcaster>(this);
}

void WindowEventBroadcaster::OpenWindow(platform::GameObject* wnd, bool isCloseOthers) {
    EventMessengerArg2<platform::GameObject*, bool>::BroadcastWithMode(BuildingWindowEvents::OPEN_WINDOW, wnd, isCloseOthers,
                                                                       kMode);
}

void WindowEventBroadcaster::CloseWindow(platform::GameObject* wnd) {
    EventMessengerArg1<platform::GameObject*>::BroadcastWithMode(BuildingWindowEvents::CLOSE_WINDOW, wnd, kMode);
}

// An empty optional is passed on unchanged, so a listener can tell that no inventory type was
// named.
void WindowEventBroadcaster::OpenBuildingWindow(bool isAutoBuild, std::optional<BuildingInventoryType> buildingInventoryType) {
    EventMessengerArg2<bool, std::optional<BuildingInventoryType>>::BroadcastWithMode(
        BuildingWindowEvents::OPEN_BUILDING_WND, isAutoBuild, buildingInventoryType, kMode);
}

void WindowEventBroadcaster::CloseBuildingWindow() { Send(BuildingWindowEvents::CLOSE_BUILDING_WND); }
void WindowEventBroadcaster::OpenConfirmBuildingWindow() { Send(BuildingWindowEvents::OPEN_CONFIRM_BUILDING_WND); }
void WindowEventBroadcaster::CloseConfirmBuildingWindow() { Send(BuildingWindowEvents::CLOSE_CONFIRM_BUILDING_WND); }
void WindowEventBroadcaster::OpenManageBuildingWindow() { Send(BuildingWindowEvents::OPEN_MANAGE_BUILDING_WND); }
void WindowEventBroadcaster::CloseManageBuildingWindow() { Send(BuildingWindowEvents::CLOSE_MANAGE_BUILDING_WND); }
void WindowEventBroadcaster::OpenManageFurnitureWindow() { Send(BuildingWindowEvents::OPEN_MANAGE_FURNITURE_WND); }
void WindowEventBroadcaster::CloseManageFurnitureWindow() { Send(BuildingWindowEvents::CLOSE_MANAGE_FURNITURE_WND); }
void WindowEventBroadcaster::ShowUI() { Send(BuildingWindowEvents::SHOW_UI); }
void WindowEventBroadcaster::HideUI() { Send(BuildingWindowEvents::HIDE_UI); }

} // namespace game
