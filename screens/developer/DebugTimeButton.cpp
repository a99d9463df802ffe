#include "screens/developer/DebugTimeButton.h"

#include <cmath>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"

namespace game::developer {

void DebugTimeButton::AddTime(int hours, int minutes) {
    GameManager* manager = GameManager::Instance();
    GameManagerTimeController* clock = manager ? manager->TimeController() : nullptr;
    if (!clock) return;
    const double day = clock->CurrentTimeOfDay() + (hours * 60.0 + minutes) / (24.0 * 60.0);
    double wrapped = day - std::floor(day);
    if (wrapped >= 1.0) wrapped = 0.0;
    clock->SetCurrentTimeOfDay(static_cast<float>(wrapped));
    clock->RefreshClock();
}

void DebugTimeButton::Awake() {
    if (!button) button = GetGameObject().GetComponent<platform::Button>();
}

void DebugTimeButton::OnEnable() {
    if (platform::Button* own = button.Get()) own->onClick.AddListener({this, &DebugTimeButton::Press});
}

void DebugTimeButton::OnDisable() {
    if (platform::Button* own = button.Get()) own->onClick.RemoveListener({this, &DebugTimeButton::Press});
}

}  // namespace game::developer
