#include "screens/hud/toasts/ExperienceToastHud.h"

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/player/PlayerBus.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace game::hud {

void ExperienceToastHud::Start() {
    if (framework::EventManager* bus = PlayerBus()) {
        bus->Subscribe<ExperienceGainedEvent>(this, &ExperienceToastHud::OnExperienceGained);
        bus_ = bus;
    }
    pool_.Create(viewTemplate.Get(), parent.Get());
}

// The bus must not call a destroyed HUD after a scene reload.
void ExperienceToastHud::OnDestroy() {
    if (framework::EventManager* bus = bus_.Get())
        bus->Unsubscribe<ExperienceGainedEvent>(this, &ExperienceToastHud::OnExperienceGained);
    bus_.Reset();
}

void ExperienceToastHud::OnExperienceGained(const ExperienceGainedEvent& e) {
    queue_.push_back("+" + std::to_string(e.Amount) + " EXP");
}

void ExperienceToastHud::Update() {
    if (queue_.empty() && timer_ <= 0) return;
    timer_ -= platform::Time::deltaTime();
    if (timer_ >= 0 || queue_.empty()) return;
    FloatingTextMy* item = pool_.FirstInactive();
    if (!item) return;  // the text waits; the timer stays below 0 so the next frame tries again
    item->GetGameObject().SetActive(true);
    item->SetText(queue_.front(), true, false, false);
    timer_ = kSpacing;
    queue_.pop_front();
}

} // namespace game::hud
