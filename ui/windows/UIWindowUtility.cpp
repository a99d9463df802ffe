/*
 * Answers queries about the selected object, the pointer and canvas hits through the current event
 * system, and resets or stretches transforms. IsInputFieldSelected builds on SelectedObject, and
 * IsOverCanvas on RaycastCanvas.
 */
#include "ui/windows/UIWindowUtility.h"

#include "platform/engine/Transform.h"
#include "ui/general/utility/MotionInfo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/events/Raycasters.h"
#include "platform/ui/RectTransform.h"

namespace game::windows {

platform::GameObject* UIUtility::SelectedObject() {
    platform::EventSystem* system = platform::EventSystem::current();
    return system ? system->currentSelectedGameObject() : nullptr;
}

bool UIUtility::IsInputFieldSelected() {
    platform::GameObject* selected = SelectedObject();
    return selected && selected->GetComponent<platform::InputField>();
}

bool UIUtility::IsPointerOverUI() {
    platform::EventSystem* system = platform::EventSystem::current();
    const platform::PointerEventData* pointer = system ? system->Pointer(-1) : nullptr;
    // An entered object that has since been destroyed reads as null and counts as not over the UI.
    platform::GameObject* entered = pointer ? pointer->pointerEnter.Get() : nullptr;
    // The layer decides, so an entered object on another layer gives false.
    return entered && entered->Layer() == kUiLayer;
}

std::vector<platform::RaycastResult> UIUtility::RaycastCanvas(const platform::Canvas& canvas,
                                                              platform::Vector2 screenPosition) {
    std::vector<platform::RaycastResult> hits;
    auto* raycaster = canvas.GetGameObject().GetComponent<platform::GraphicRaycaster>();
    if (!raycaster || !platform::EventSystem::current()) return hits;
    // A fresh event with only the position set, so the query leaves the live pointer's state
    // alone.
    platform::PointerEventData pointer;
    pointer.position = screenPosition;
    raycaster->Raycast(pointer, hits);
    return hits;
}

bool UIUtility::IsOverCanvas(const platform::Canvas& canvas, platform::Vector2 screenPosition) {
    return !RaycastCanvas(canvas, screenPosition).empty();
}

void UIUtility::ResetTransform(platform::Transform& transform) {
    general::TransformExtensionMethods::ResetRectTransform(transform);
}

void UIUtility::StretchToParent(platform::Transform& transform) {
    auto* rect = transform.GetGameObject().GetComponent<platform::RectTransform>();
    if (!rect) return;
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    // With anchors at the parent's corners, sizeDelta is added to the parent's size: a 200 by 100
    // parent gives 201 by 101.
    rect->sizeDelta = {1, 1};
    rect->pivot = {0.5f, 0.5f};
}

}  // namespace game::windows
