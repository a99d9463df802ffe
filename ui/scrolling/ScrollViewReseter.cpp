/*
 * Falls back to the scroll view on its own object when none is set, and writes resetPosition at
 * each enable, discarding the earlier scroll position.
 */
#include "ui/scrolling/ScrollViewReseter.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace game::scrolling {

void ScrollViewReseter::Awake() {
    if (!scrollView) scrollView = GetGameObject().GetComponent<platform::ScrollRect>();
}

void ScrollViewReseter::OnEnable() {
    if (platform::ScrollRect* view = scrollView.Get()) view->SetNormalizedPosition(resetPosition);
}

}  // namespace game::scrolling
