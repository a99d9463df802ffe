/*
 * Listens to a scroll view while enabled and, on each scroll event, switches two shadow objects by
 * comparing the content's offset and height with the viewport's.
 */
#include "ui/scrolling/ScrollShadow.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace game::scrolling {

void ScrollShadow::OnEnable() {
    if (auto* scroll = scrollRect.Get()) scroll->onValueChanged.AddListener({this, &ScrollShadow::OnScrolled});
}

void ScrollShadow::OnDisable() {
    if (auto* scroll = scrollRect.Get()) scroll->onValueChanged.RemoveListener({this, &ScrollShadow::OnScrolled});
}

void ScrollShadow::Start() {
    if (auto* top = topShadow.Get()) top->SetActive(false);
    if (auto* bottom = bottomShadow.Get()) bottom->SetActive(true);
}

void ScrollShadow::OnScrolled(platform::Vector2) {
    platform::RectTransform* list = content.Get();
    platform::RectTransform* view = viewport.Get();
    if (!list || !view) return;
    const float p = list->anchoredPosition.y;
    const float contentHeight = list->Size().y;
    const float viewHeight = view->Size().y;
    const float viewY = view->anchoredPosition.y;
    if (auto* top = topShadow.Get()) top->SetActive(p >= threshold);
    // With a content height of 1000, a view height of 400, viewY 0 and threshold 10, the shadow
    // shows at p = 0 (400 <= 990) and is gone at p = 600 (1000 > 990).
    if (auto* bottom = bottomShadow.Get()) bottom->SetActive(p + (viewHeight - viewY) <= contentHeight - threshold);
}

}  // namespace game::scrolling
