/*
 * Shows and hides the death popup on events from the followed PlayerDeathController, and sends its
 * button clicks back to it. Follow owns the four event connections; enabling, disabling and a
 * changed instance in Update all go through it. The click handlers use followed_, so they do
 * nothing while no controller is followed.
 */
#include "screens/hud/player/DeathPopupView.h"

#include "game/player/death/PlayerDeathController.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "ui/audio/AudioSettingsBehaviour.h"

namespace game::hud {

namespace {

// An empty translation counts as missing and gives the fallback letter.
std::string Unit(const char* term, const char* fallback) {
    std::string text = platform::LocalizationManager::GetTranslation(term);
    return text.empty() ? std::string(fallback) : text;
}

} // namespace

std::string DeathPopupView::SurviveTimeText(std::int32_t seconds) {
    if (seconds < 0) seconds = 0;
    // Seconds left after whole days. For 93784 it is 7384, which gives 2 h, 3 m and 4 s after "1
    // d". For 86405 it is 5, so the hours drop out and the text reads "1 d 0 m 5 s".
    const std::int32_t rest = seconds % 86400;
    std::string text;
    if (seconds >= 86400) text += std::to_string(seconds / 86400) + " " + Unit("Death_Popup/Day_Char", "d") + " ";
    if (rest >= 3600) text += std::to_string(rest / 3600) + " " + Unit("Death_Popup/Hour_Char", "h") + " ";
    text += std::to_string(rest % 3600 / 60) + " " + Unit("Death_Popup/Minute_Char", "m") + " ";
    text += std::to_string(rest % 3600 % 60) + " " + Unit("Death_Popup/Second_Char", "s");
    return text;
}

// Adding and removing share this path so that both build the listener from the same object and
// method; a removal must match what was added. Buttons that are not set are skipped.
void DeathPopupView::Listen(platform::WeakRef<platform::Button>& button, void (DeathPopupView::*method)(), bool add) {
    platform::Button* live = button.Get();
    if (!live) return;
    if (add)
        live->onClick.AddListener({this, method});
    else
        live->onClick.RemoveListener({this, method});
}

void DeathPopupView::Awake() {
    Listen(respawnButton, &DeathPopupView::Respawn, true);
    Listen(reanimateButton, &DeathPopupView::Reanimate, true);
    Listen(buyButton, &DeathPopupView::BuyReanimators, true);
}

void DeathPopupView::OnDestroy() {
    Follow(nullptr);
    Listen(respawnButton, &DeathPopupView::Respawn, false);
    Listen(reanimateButton, &DeathPopupView::Reanimate, false);
    Listen(buyButton, &DeathPopupView::BuyReanimators, false);
}

void DeathPopupView::OnEnable() { Follow(PlayerDeathController::Instance()); }

void DeathPopupView::OnDisable() { Follow(nullptr); }

void DeathPopupView::Update() {
    PlayerDeathController* controller = PlayerDeathController::Instance();
    if (controller != followed_.Get()) Follow(controller);
}

void DeathPopupView::Follow(PlayerDeathController* controller) {
    // The old connections go before the new ones are stored, so handlers for a former controller
    // do not pile up beside those for the current one.
    connections_.clear();
    followed_ = controller;
    if (!controller) return;
    connections_.push_back(controller->DeathShown.Connect([this](std::int32_t s) { OnDeathShown(s); }));
    connections_.push_back(controller->ReanimatorsChanged.Connect([this](std::int32_t n) { OnReanimatorsChanged(n); }));
    connections_.push_back(controller->HideRequested.Connect([this] { Hide(); }));
    connections_.push_back(controller->Respawned.Connect([this] { Hide(); }));
}

void DeathPopupView::OnDeathShown(std::int32_t seconds) {
    // Written before the panel is switched on, so it does not appear with the time of an earlier
    // death.
    if (platform::Text* label = surviveTimeLabel.Get()) label->SetText(SurviveTimeText(seconds));
    if (platform::GameObject* shown = panel.Get()) shown->SetActive(true);
    if (platform::AudioSource* source = sound.Get()) {
        // The popup's sound plays over the muted location as music.
        audio::AudioSettingsBehaviour::Instance().RouteToMusicGroup(source);
        // Comes after the routing, so the sound starts in the music group from its first moment.
        source->Play();
    }
    platform::Log::Info("[DeathPopup] Shown after " + std::to_string(seconds) + " s", this);
}

void DeathPopupView::OnReanimatorsChanged(std::int32_t count) {
    for (const auto& entry : reanimatorLabels)
        if (platform::Text* label = entry.Get()) label->SetText(std::to_string(count));
}

void DeathPopupView::Hide() {
    if (platform::GameObject* shown = panel.Get()) shown->SetActive(false);
}

void DeathPopupView::Respawn() {
    if (PlayerDeathController* controller = followed_.Get()) {
        // Hides at once, without waiting for the controller's Respawned event; a second Hide from
        // that event changes nothing.
        Hide();
        controller->ClickPlayerReanimate(true);
    }
}

void DeathPopupView::Reanimate() {
    // The popup stays up here: it closes when the controller raises HideRequested or Respawned.
    if (PlayerDeathController* controller = followed_.Get()) controller->ReanimateClicked();
}

void DeathPopupView::BuyReanimators() {
    if (PlayerDeathController* controller = followed_.Get()) controller->OpenReanimatorShop();
}

} // namespace game::hud
