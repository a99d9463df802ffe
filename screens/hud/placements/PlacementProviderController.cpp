/*
 * Binds to the current placement ads controller and turns its show-window event into Show or Hide
 * on one of two windows. Update polls until a controller exists, then returns early while bound_
 * still resolves. Windows that are not set are dealt with at binding, before the event is
 * connected.
 */
#include "screens/hud/placements/PlacementProviderController.h"

#include <string>
#include <utility>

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
    // Set before the checks below, so they run and log once per binding and not on every frame.
    bound_ = controller;
    // A window the scene lacks would fail each time its buttons open it: they are disabled now.
    const std::pair<PlacementProviderWindow, windows::UIWindow*> windows[] = {
        {PlacementProviderWindow::WindowStats, statsWindow.Get()},
        {PlacementProviderWindow::WindowResources, resourcesWindow.Get()}};
    // A missing window stays quiet when no button was disabled for it, because then nothing could
    // have asked for it.
    for (const auto& [window, target] : windows)
        if (!target && controller->DisableButtonsOpening(window) > 0)
            platform::Log::Error(std::string(kWindowNotFound) + ": the buttons opening the " +
                                     (window == PlacementProviderWindow::WindowStats ? "stats" : "resources") +
                                     " window are disabled",
                                 this);
    shown_ = controller->OnShowPlacementWindowEvent.Connect(
        [this](PlacementProviderWindow window, bool open) { OnShowWindow(window, open); });
}

// The handler captures this, so it must not outlive the view.
void PlacementProviderController::OnDestroy() { shown_.Disconnect(); }

void PlacementProviderController::OnShowWindow(PlacementProviderWindow window, bool open) {
    // Two-way choice: every value other than WindowStats lands on the resources window.
    windows::UIWindow* target =
        (window == PlacementProviderWindow::WindowStats ? statsWindow : resourcesWindow).Get();
    if (!target) {
        // Closing a window that is not there needs nothing; its buttons were disabled at binding.
        if (open) platform::Log::Error(kWindowNotFound, this);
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
