/*
 * Mirrors the interaction controller's target and progress in a bar on the screen. A change of
 * target shows or hides the body and empties the bar, and progress reports fill it. Other code can
 * drive the same methods through Instance().
 */
#include "game/locations/hud/InteractionProgressUI.h"

#include <algorithm>

#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/interactables/InteractionController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/widgets/Image.h"

namespace game {

platform::WeakRef<InteractionProgressUI> InteractionProgressUI::instance_;

void InteractionProgressUI::Awake() {
    // The first widget of a scene stays the one the containers drive.
    if (!instance_.Get()) instance_ = this;
    InteractionController::TargetChanged().Add({this, &InteractionProgressUI::OnTarget});
    InteractionController::ProgressChanged().Add({this, &InteractionProgressUI::OnProgress});
    // shown_ starts false, so this hides a body that the scene left active.
    Refresh();
}

void InteractionProgressUI::OnDestroy() {
    InteractionController::TargetChanged().RemoveTarget(this);
    InteractionController::ProgressChanged().RemoveTarget(this);
    // A second widget going away leaves the slot alone; when the recorded one goes, the next
    // widget to wake can take it.
    if (instance_.Get() == this) instance_.Reset();
}

void InteractionProgressUI::Show() {
    shown_ = true;
    Refresh();
}

void InteractionProgressUI::Hide() {
    shown_ = false;
    Refresh();
}

void InteractionProgressUI::SetProgress(float value) {
    progress_ = value;
    // The bar gets the clamped value while progress_ keeps the raw one: 1.2 fills the bar to 1,
    // yet Progress() returns 1.2.
    if (platform::Image* bar = fill.Get()) bar->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

void InteractionProgressUI::PlaceOver(platform::Vector3 worldPosition) {
    // Stored before the checks below, so Anchor() gives the last position asked for even when the
    // bar could not be moved.
    anchor_ = worldPosition;
    auto* rect = GetComponent<platform::RectTransform>();
    platform::Transform* above = GetTransform().Parent();
    auto* parent = above ? above->GetGameObject().GetComponent<platform::RectTransform>() : nullptr;
    platform::Camera* camera = platform::Camera::main();
    if (!rect || !parent || !camera) return;
    // The point goes from the world to the screen and then into the parent's rectangle, where the
    // widget is positioned.
    const platform::Vector2 screen = platform::RectTransformUtility::WorldToScreenPoint(camera, worldPosition);
    platform::Vector2 local;
    // The widget's canvas draws over the screen: no camera maps the point in.
    if (platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen, nullptr, local))
        rect->SetAnchoredPosition(local);
}

void InteractionProgressUI::OnTarget(InteractableObject* target) {
    progress_ = 0;
    if (target) {
        Show();
        PlaceOver(target->Position());
    } else {
        Hide();
    }
    SetProgress(0);
}

void InteractionProgressUI::Refresh() {
    if (platform::GameObject* shown = body.Get()) shown->SetActive(shown_);
}

} // namespace game
