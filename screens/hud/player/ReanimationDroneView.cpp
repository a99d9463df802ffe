#include "screens/hud/player/ReanimationDroneView.h"

#include "game/player/death/PlayerDeathController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

namespace game::hud {

void ReanimationDroneView::OnEnable() { Follow(PlayerDeathController::Instance()); }

void ReanimationDroneView::OnDisable() { Follow(nullptr); }

void ReanimationDroneView::Update() {
    PlayerDeathController* controller = PlayerDeathController::Instance();
    if (controller != followed_.Get()) Follow(controller);
}

void ReanimationDroneView::Follow(PlayerDeathController* controller) {
    started_.Disconnect();
    followed_ = controller;
    if (controller)
        started_ = controller->ReanimationStarted.Connect([this](platform::Transform* p) { OnReanimationStarted(p); });
}

void ReanimationDroneView::OnReanimationStarted(platform::Transform*) {
    // A second press while the drone flies would spend a second reanimator.
    if (flight_.IsRunning()) return;
    flight_ = StartRoutine(Fly());
}

platform::Routine ReanimationDroneView::Move(platform::Vector2 from, platform::Vector2 to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += platform::Time::deltaTime()) {
        if (platform::RectTransform* picture = drone.Get())
            picture->SetAnchoredPosition(platform::Vector2::Lerp(from, to, elapsed / seconds));
        co_await platform::NextFrame();
    }
    if (platform::RectTransform* picture = drone.Get()) picture->SetAnchoredPosition(to);
}

platform::Routine ReanimationDroneView::Fly() {
    if (platform::RectTransform* picture = drone.Get()) {
        picture->SetAnchoredPosition(awayPosition);
        picture->GetGameObject().SetActive(true);
    }
    platform::Log::Info("[ReanimationDrone] Flying to the player", this);
    co_await Move(awayPosition, hoverPosition, flyInTime);
    co_await platform::WaitSeconds(reanimationTime);
    if (PlayerDeathController* controller = followed_.Get()) controller->ReanimateUsingDrones();
    co_await Move(hoverPosition, awayPosition, flyOutTime);
    if (platform::RectTransform* picture = drone.Get()) picture->GetGameObject().SetActive(false);
}

}  // namespace game::hud
