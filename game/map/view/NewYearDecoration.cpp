#include "game/map/view/NewYearDecoration.h"

#include "game/core/manager/GameManagerSections.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "platform/engine/GameObject.h"
#include "services/time/TimeService.h"

namespace game {

void NewYearDecoration::Awake() {
    if (GameManagerTimeController::HasTrustedTime()) {
        Apply(GameManagerEventController::IsNewYearsOn(GameManagerTimeController::CurrentDateTime()));
        return;
    }
    Apply(false);
    waitForTime_ = services::TimeService::AddOnInitialized([this] {
        waitForTime_.Disconnect();
        Apply(GameManagerEventController::IsNewYearsOn(GameManagerTimeController::CurrentDateTime()));
    });
}

platform::GameObject* NewYearDecoration::Decorated() {
    if (platform::GameObject* object = target.Get()) return object;
    return &GetGameObject();
}

void NewYearDecoration::Apply(bool shown) {
    if (platform::GameObject* object = Decorated()) object->SetActive(shown);
}

}  // namespace game
