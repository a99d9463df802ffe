#include "game/locations/scripts/EffectTime.h"

#include "platform/engine/Time.h"

namespace game {

void EffectTime::StartTimer(float seconds) {
    if (platform::GameObject* shown = shownObject.Get()) shown->SetActive(true);
    left_ = seconds;
    counting_ = true;
}

void EffectTime::Update() {
    if (!counting_) return;
    left_ -= platform::Time::deltaTime();
    if (left_ >= 0) return;
    counting_ = false;
    if (platform::GameObject* shown = shownObject.Get()) shown->SetActive(false);
}

} // namespace game
