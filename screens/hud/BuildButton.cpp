#include "screens/hud/BuildButton.h"

#include <optional>
#include <string>

#include "framework/events/EventManager.h"
#include "game/building/BuildingInventoryType.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/building/messenger/WindowEventBroadcaster.h"
#include "game/core/GameCore.h"
#include "game/core/SceneNames.h"
#include "game/core/events/NotificationSetEvent.h"
#include "platform/runtime/Log.h"

namespace game::hud {

void BuildButton::Awake() {
    HudActionButton::Awake();
    // Building is for the home location only; a bare HUD without the game's
    // core (a test of the button alone) keeps the button as placed. Nothing in
    // the game enables building through the tutorial yet, so that flag does
    // not hide it.
    // The button's own scene: while a scene loads it is not yet the active one.
    if (GameCore::Instance() && !SceneNames::IsHomeLocation(GetGameObject().GetScene()))
        GetGameObject().SetActive(false);
}

void BuildButton::OnDestroy() { HudActionButton::OnDestroy(); }

void BuildButton::OnClick() {
    HudActionButton::OnClick();
    Open();
}

void BuildButton::OnEnable() {
    if (framework::EventManager* events = Bus()) {
        events->Subscribe<NotificationSetEvent>(this, &BuildButton::OnBadge);
        subscribed_ = events;
    }
}

void BuildButton::OnDisable() {
    if (framework::EventManager* events = subscribed_.Get())
        events->Unsubscribe<NotificationSetEvent>(this, &BuildButton::OnBadge);
    subscribed_ = nullptr;
}

void BuildButton::Open() {
    platform::Log::Info("[Hud] Building mode");
    if (WindowEventBroadcaster* broadcaster = WindowEventBroadcaster::Instance()) {
        broadcaster->OpenBuildingWindow(false, std::nullopt);
        return;
    }
    // The same event, for a scene without a broadcaster.
    EventMessengerArg2<bool, std::optional<BuildingInventoryType>>::BroadcastWithMode(
        BuildingWindowEvents::OPEN_BUILDING_WND, false, std::nullopt, MessengerMode::DONT_REQUIRE_LISTENER);
}

void BuildButton::OnBadge(const NotificationSetEvent& badge) {
    if (badge.Type != NotificationType::BuildingHud) return;
    if (!view) view = GetComponentInChildren<NotificationView>(true);
    if (NotificationView* shown = view.Get()) shown->Repaint(badge.Value);
}

}  // namespace game::hud
