/*
 * Keeps a slider and the game's day fraction in step both ways: a moved slider writes the
 * fraction, and LateUpdate copies it back. Without a game manager or its time controller, neither
 * way does anything.
 */
#include "game/locations/daynight/TimeOfDaySlider.h"

#include <cstdio>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"

namespace game {

namespace {
GameManagerTimeController* Time() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->TimeController() : nullptr;
}
} // namespace

void TimeOfDaySlider::Awake() {
    slider_ = GetGameObject().GetComponent<platform::Slider>();
    if (platform::Slider* own = slider_.Get()) own->onValueChanged.AddListener({this, &TimeOfDaySlider::OnValueChanged});
}

void TimeOfDaySlider::OnDestroy() {
    if (platform::Slider* own = slider_.Get()) own->onValueChanged.RemoveListener({this, &TimeOfDaySlider::OnValueChanged});
}

void TimeOfDaySlider::OnValueChanged(float value) {
    GameManagerTimeController* time = Time();
    if (!time) return;
    time->SetCurrentTimeOfDay(value);
    // Refreshed before the clock is read below, so the text follows the value just set; 7 hours
    // and 5 minutes show as "07:05".
    time->RefreshClock();
    if (platform::Text* shown = text.Get()) {
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d", time->Clock().Hours, time->Clock().Minutes);
        shown->SetText(clock);
    }
}

void TimeOfDaySlider::LateUpdate() {
    platform::Slider* own = slider_.Get();
    // Set without notifying: a notification would run OnValueChanged and write the time back from
    // the slider.
    if (const GameManagerTimeController* time = Time(); own && time) own->SetValueWithoutNotify(time->CurrentTimeOfDay());
}

} // namespace game
