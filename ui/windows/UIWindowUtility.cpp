#include "ui/windows/UIWindowUtility.h"

#include "platform/ui/RectTransform.h"

namespace game::windows {

void UIUtility::StretchToParent(platform::Transform& transform) {
    auto* rect = transform.GetGameObject().GetComponent<platform::RectTransform>();
    if (!rect) return;
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {1, 1};
    rect->pivot = {0.5f, 0.5f};
}

}  // namespace game::windows
