#include "screens/hud/actions/AutoPlayHudButton.h"

#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"

namespace game::hud {

void AutoPlayHudButton::Awake() {
    HudActionButton::Awake();
    Follow(PlayerMainCharacterController::Instance());
}

void AutoPlayHudButton::OnDestroy() {
    modeChanged_.Disconnect();
    HudActionButton::OnDestroy();
}

void AutoPlayHudButton::Follow(PlayerMainCharacterController* player) {
    if (followed_.Get() == player) return;
    modeChanged_.Disconnect();
    followed_ = player;
    if (!player) return;
    modeChanged_ = player->OnAutoCollectChanged.Connect([this](bool on) { Apply(on); });
    Apply(player->IsAutoCollectEnabled());
}

void AutoPlayHudButton::Update() {
    // A character made after the button (the first scene) is picked up here.
    if (!followed_) Follow(PlayerMainCharacterController::Instance());
    if (!spinning_) return;
    if (platform::Transform* turned = icon.Get())
        turned->SetLocalRotation(turned->LocalRotation() *
                                 platform::Quaternion::Euler(0, 0, -rotationSpeed * platform::Time::deltaTime()));
}

void AutoPlayHudButton::OnClick() {
    HudActionButton::OnClick();
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->StartAuto();
}

} // namespace game::hud
