/*
 * Opens the mask over a control and keeps the shared count of open highlights in step with it.
 * Show places the hole and the arrow, raises the canvas above the control's and then switches the
 * root on. The open_ flag ties each increment to one decrement, made by Close or, failing that, by
 * OnDestroy.
 */
#include "screens/hud/tutorial/TutorialHighlightWindow.h"

#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "screens/hud/tutorial/GlobalMiniTutorialController.h"
#include "screens/hud/tutorial/TutorialHighlight.h"

namespace game::hud {

void TutorialHighlightWindow::Show(const platform::RectTransform& target, float angle, platform::Vector2 anchor) {
    // The pivot set here stays on the arrow, so a later Show without an anchor uses it too.
    if (platform::RectTransform* pointer = arrow.Get()) pointer->pivot = anchor;
    Show(target, angle);
}

void TutorialHighlightWindow::Show(const platform::RectTransform& target, float angle) {
    // A second Show moves the open window: it is still one highlight.
    if (!open_) GlobalMiniTutorialController::IncrementOpenHighlights();
    open_ = true;
    const platform::Rect rect = target.rect();
    const platform::Vector2 center = rect.Center();
    const platform::Vector3 world = target.GetTransform().TransformPoint({center.x, center.y, 0.0f});
    if (platform::Canvas* own = canvas.Get()) {
        const platform::Canvas* drawing = target.GetGameObject().GetComponentInParent<platform::Canvas>();
        own->overrideSorting = true;
        // A control drawn at order 5 puts this window at 6; one without a canvas above it leaves
        // the window at 1.
        own->sortingOrder = drawing ? drawing->SortingCanvas().sortingOrder + 1 : 1;
    }
    const platform::Vector3 local = GetTransform().InverseTransformPoint(world);
    material_->SetVector(TutorialHighlight::kCenter, {local.x, local.y, 0.0f, 0.0f});
    material_->SetFloat(TutorialHighlight::kSemiX, rect.width / 2.0f);
    material_->SetFloat(TutorialHighlight::kSemiY, rect.height / 2.0f);
    if (platform::RectTransform* pointer = arrow.Get()) {
        // The arrow is placed in world space, so its parent's position does not matter, while the
        // mask material needs the same point in this window's local space.
        pointer->GetTransform().SetPosition(world);
        pointer->GetTransform().SetRotation(platform::Quaternion::Euler(0.0f, 0.0f, angle));
        pointer->GetGameObject().SetActive(true);
    }
    if (platform::GameObject* shown = root.Get()) shown->SetActive(true);
}

void TutorialHighlightWindow::Close() {
    if (platform::GameObject* shown = root.Get()) shown->SetActive(false);
    if (platform::RectTransform* pointer = arrow.Get()) pointer->GetGameObject().SetActive(false);
    // The parts are hidden on every call, but the count drops only if this window was counted, so
    // closing twice takes off one.
    if (!open_) return;
    open_ = false;
    GlobalMiniTutorialController::DecrementOpenHighlights();
}

// A window destroyed while open no longer counts.
void TutorialHighlightWindow::OnDestroy() {
    if (open_) GlobalMiniTutorialController::DecrementOpenHighlights();
    open_ = false;
}

} // namespace game::hud
