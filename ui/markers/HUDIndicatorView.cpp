/*
 * Gives the marker layer access to the view's rectangle through weak references that CacheRects
 * fills. Awake and each change of parent refresh them, so the re-parenting done when a marker is
 * added also renews the parent's rectangle. While no rectangle is cached, or after it is
 * destroyed, the getters return zeros and the setters do nothing.
 */
#include "ui/markers/HUDIndicatorView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace game::markers {

void HUDIndicatorView::CacheRects() {
    rect_ = GetGameObject().GetComponent<platform::RectTransform>();
    platform::Transform* parent = GetGameObject().GetTransform().Parent();
    // A view at the root of the scene has no parent; the cached parent rectangle is then cleared
    // rather than left pointing at the old one.
    parentRect_ = parent ? parent->GetGameObject().GetComponent<platform::RectTransform>() : nullptr;
}

platform::Vector2 HUDIndicatorView::Size() const {
    platform::RectTransform* rect = rect_.Get();
    if (!rect) return {};
    const platform::Rect r = rect->rect();
    return {r.width, r.height};
}

std::pair<platform::Vector2, platform::Vector2> HUDIndicatorView::Anchors() const {
    platform::RectTransform* rect = rect_.Get();
    if (!rect) return {};
    // The maximum comes first, in the same order as SetAnchors takes its arguments, so a saved
    // pair can be handed back as it is.
    return {rect->anchorMax, rect->anchorMin};
}

void HUDIndicatorView::SetAnchors(platform::Vector2 anchorMax, platform::Vector2 anchorMin) {
    if (platform::RectTransform* rect = rect_.Get()) {
        rect->anchorMax = anchorMax;
        rect->anchorMin = anchorMin;
    }
}

platform::Vector2 HUDIndicatorView::Position() const {
    platform::RectTransform* rect = rect_.Get();
    return rect ? rect->anchoredPosition : platform::Vector2{};
}

void HUDIndicatorView::SetPosition(platform::Vector2 position) {
    if (platform::RectTransform* rect = rect_.Get()) rect->anchoredPosition = position;
}

void HUDIndicatorView::SetRotation(const platform::Quaternion& rotation) {
    if (platform::Transform* target = arrow.Get()) target->SetRotation(rotation);
}

}  // namespace game::markers
