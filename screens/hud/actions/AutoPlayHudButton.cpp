#include "screens/hud/actions/AutoPlayHudButton.h"

#include <string>

#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/Log.h"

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
    if (!player) return Apply(false);
    modeChanged_ = player->OnAutoCollectChanged.Connect([this](bool on) { Apply(on); });
    Apply(player->IsAutoCollectEnabled());
}

void AutoPlayHudButton::Apply(bool on) {
    spinning_ = on;
    if (platform::GameObject* mark = activeMark.Get(); mark && mark->ActiveSelf() != on) mark->SetActive(on);
}

void AutoPlayHudButton::Update() {
    // A character made after the button (the first scene), or a new one, is picked up here.
    Follow(PlayerMainCharacterController::Instance());
    if (!spinning_) return;
    if (platform::Transform* turned = icon.Get())
        turned->SetLocalRotation(turned->LocalRotation() *
                                 platform::Quaternion::Euler(0, 0, -rotationSpeed * platform::Time::deltaTime()));
}

void AutoPlayHudButton::OnClick() {
    HudActionButton::OnClick();
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    platform::Log::Info(std::string("[Hud] Auto button: ") + (player->IsAutoCollectEnabled() ? "stop" : "start"), this);
    player->StartAuto();
}

} // namespace game::hud
