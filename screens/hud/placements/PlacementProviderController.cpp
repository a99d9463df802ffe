#include "screens/hud/placements/PlacementProviderController.h"

#include "game/monetisation/placements/PlacementAdsController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "ui/windows/UIWindow.h"

namespace game::hud {

void PlacementProviderController::Start() { Update(); }

void PlacementProviderController::Update() {
    if (bound_.Get()) return;
    PlacementAdsController* controller = PlacementAdsController::Current();
    if (!controller) return;
    bound_ = controller;
    shown_ = controller->OnShowPlacementWindowEvent.Connect(
        [this](PlacementProviderWindow window, bool open) { OnShowWindow(window, open); });
}

void PlacementProviderController::OnDestroy() { shown_.Disconnect(); }

void PlacementProviderController::OnShowWindow(PlacementProviderWindow window, bool open) {
    windows::UIWindow* target =
        (window == PlacementProviderWindow::WindowStats ? statsWindow : resourcesWindow).Get();
    if (!target) {
        platform::Log::Error(kWindowNotFound, this);
        return;
    }
    if (open) target->Show();
    else target->Hide();
}

void PlacementProviderController::Close() {
    for (windows::UIWindow* window : {statsWindow.Get(), resourcesWindow.Get()})
        if (window && window->IsVisible()) window->Hide();
}

}  // namespace game::hud
