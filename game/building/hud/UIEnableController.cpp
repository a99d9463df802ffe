#include "game/building/hud/UIEnableController.h"

#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "platform/engine/ObjectApi.h"

namespace game {
namespace {

MessengerHandler<void()> Handler(UIEnableController& controller, void (UIEnableController::*operation)()) {
    return MessengerHandler<void()>::Bind(controller, operation);
}

} // namespace

void UIEnableController::OnEnable() {
    if (!Canvas.Get()) {
        platform::Destroy(*this);
        return;
    }
    EventMessenger::AddListener(BuildingWindowEvents::SHOW_UI, Handler(*this, &UIEnableController::Show));
    EventMessenger::AddListener(BuildingWindowEvents::HIDE_UI, Handler(*this, &UIEnableController::Hide));
    listening_ = true;
}

void UIEnableController::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    EventMessenger::RemoveListener(BuildingWindowEvents::SHOW_UI, Handler(*this, &UIEnableController::Show));
    EventMessenger::RemoveListener(BuildingWindowEvents::HIDE_UI, Handler(*this, &UIEnableController::Hide));
}

void UIEnableController::Show() {
    if (platform::Canvas* canvas = Canvas.Get()) canvas->SetEnabled(true);
    for (const auto& group : CanvasGroups) SetGroupVisible(group.Get(), true);
}

void UIEnableController::Hide() {
    if (platform::Canvas* canvas = Canvas.Get()) canvas->SetEnabled(false);
    for (const auto& group : CanvasGroups) SetGroupVisible(group.Get(), false);
}

void UIEnableController::SetGroupVisible(platform::CanvasGroup* canvasGroup, bool state) {
    if (!canvasGroup) return;
    canvasGroup->alpha = state ? 1.0f : 0.0f;
    canvasGroup->interactable = state;
    canvasGroup->blocksRaycasts = state;
}

} // namespace game
