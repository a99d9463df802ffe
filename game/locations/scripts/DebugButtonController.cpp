#include "game/locations/scripts/DebugButtonController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"

namespace game {

void DebugButtonController::Start() {
    if (platform::Button* own = button.Get()) own->GetGameObject().SetActive(false);
}

void DebugButtonController::OnDestroy() {
    if (platform::Button* own = button.Get()) own->onClick.RemoveAllListeners();
}

} // namespace game
