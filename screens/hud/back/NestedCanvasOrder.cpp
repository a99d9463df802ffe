/*
 * Recomputes the canvas's sorting order from the canvas found above it: a parent order of 10 and
 * an offset of 5 give 15.
 */
#include "screens/hud/back/NestedCanvasOrder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game::hud {

void NestedCanvasOrder::Awake() {
    rect_ = GetGameObject().GetComponent<platform::RectTransform>();
    canvas_ = GetGameObject().GetComponent<platform::Canvas>();
    Apply();
}

void NestedCanvasOrder::OnEnable() { Apply(); }

void NestedCanvasOrder::OnTransformParentChanged() { Apply(); }

void NestedCanvasOrder::Apply() {
    platform::Canvas* canvas = canvas_.Get();
    // A call before Awake has filled both references does nothing.
    if (!canvas || !rect_) return;
    platform::Transform* parent = GetGameObject().GetTransform().Parent();
    if (!parent) return;
    // The search starts at the parent, since from this object it would find this very canvas.
    platform::Canvas* above = parent->GetGameObject().GetComponentInParent<platform::Canvas>(true);
    if (above && above != canvas) canvas->sortingOrder = above->sortingOrder + orderOffset;
}

}  // namespace game::hud
