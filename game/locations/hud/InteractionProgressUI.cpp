#include "game/locations/hud/InteractionProgressUI.h"

#include "game/locations/interactables/InteractionController.h"

namespace game {

platform::WeakRef<InteractionProgressUI> InteractionProgressUI::instance_;

void InteractionProgressUI::Awake() {
    instance_ = this;
    InteractionController::TargetChanged().Add({this, &InteractionProgressUI::OnTarget});
    InteractionController::ProgressChanged().Add({this, &InteractionProgressUI::OnProgress});
}

void InteractionProgressUI::OnDestroy() {
    InteractionController::TargetChanged().RemoveTarget(this);
    InteractionController::ProgressChanged().RemoveTarget(this);
    if (instance_.Get() == this) instance_.Reset();
}

void InteractionProgressUI::OnTarget(InteractableObject* target) {
    shown_ = target != nullptr;
    progress_ = 0;
}

} // namespace game
