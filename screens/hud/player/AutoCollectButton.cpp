/*
 * Passes clicks to the player character's auto collect toggle and mirrors its running state in a
 * mark. Follow is the single place that swaps characters: it drops the old connection, stores the
 * new character and brings the mark up to date. Update calls it whenever the current instance
 * differs from the followed one.
 */
#include "screens/hud/player/AutoCollectButton.h"

#include <string>

#include "game/player/PlayerMainCharacterController.h"
#include "platform/runtime/Log.h"

namespace game::hud {

void AutoCollectButton::Awake() {
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        button->onClick.AddListener({this, &AutoCollectButton::Toggle});
        button_ = button;
    }
}

void AutoCollectButton::OnEnable() { Follow(PlayerMainCharacterController::Instance()); }

void AutoCollectButton::OnDisable() { Follow(nullptr); }

void AutoCollectButton::OnDestroy() {
    Follow(nullptr);
    if (platform::Button* button = button_.Get()) button->onClick.RemoveListener({this, &AutoCollectButton::Toggle});
}

void AutoCollectButton::Update() {
    // The character of the boot scene may come after the HUD, or be replaced.
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (player != followed_.Get()) Follow(player);
}

void AutoCollectButton::Follow(PlayerMainCharacterController* player) {
    changed_.Disconnect();
    followed_ = player;
    if (player) changed_ = player->OnAutoCollectChanged.Connect([this](bool running) { ShowRunning(running); });
    // The event reports only later changes, so the present state is read once here; with no player
    // the mark goes off.
    ShowRunning(player && player->IsAutoCollectEnabled());
}

void AutoCollectButton::ShowRunning(bool running) {
    // SetActive is called only on a real change.
    if (platform::GameObject* mark = activeMark.Get(); mark && mark->ActiveSelf() != running) mark->SetActive(running);
}

void AutoCollectButton::Toggle() {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    // Read before StartAuto, which changes the very state that picks the word.
    platform::Log::Info(std::string("[Hud] Auto button: ") + (player->IsAutoCollectEnabled() ? "stop" : "start"), this);
    player->StartAuto();
}

}  // namespace game::hud
