#include "ui/scrolling/HorizontalElementScrolling.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/pointer/PointerRelays.h"

namespace game::scrolling {

void HorizontalElementScrolling::Awake() {
    platform::RectTransform* rect = content.Get();
    if (!rect) return;
    platform::GameObject& object = rect->GetGameObject();
    auto* notifier = object.GetComponent<pointer::ChildrenChangedNotifier>();
    if (!notifier) notifier = &object.AddComponent<pointer::ChildrenChangedNotifier>();
    childrenChanged_ = notifier->Changed.Connect([this](pointer::ChildrenChangedNotifier&) { SetOrder(order_, true); });
}

int HorizontalElementScrolling::Count() const {
    platform::RectTransform* rect = content.Get();
    return rect ? rect->GetGameObject().GetTransform().ChildCount() : 0;
}

void HorizontalElementScrolling::SetOrder(int order, bool /*isForced*/) {
    const int last = std::max(0, Count() - std::max(1, visibleCount));
    order_ = std::clamp(order, 0, last);
    if (platform::RectTransform* rect = content.Get()) rect->anchoredPosition.x = -static_cast<float>(order_) * elementWidth;
    orderChanged_.Invoke(GetRangePacked());
}

void HorizontalElementScrolling::ScrollNext(bool checkMoving) {
    if (checkMoving && IsMoving()) return;
    SetOrder(order_ + std::max(1, visibleCount), false);
}

void HorizontalElementScrolling::ScrollPrevious(bool checkMoving) {
    if (checkMoving && IsMoving()) return;
    SetOrder(order_ - 1, false);
}

void HorizontalElementScrolling::OnBeginDrag(platform::PointerEventData& /*eventData*/) { scrollStarted_.Invoke(); }

void HorizontalElementScrolling::OnDrag(platform::PointerEventData& /*eventData*/) {}

void HorizontalElementScrolling::OnEndDrag(platform::PointerEventData& eventData) {
    const float dragged = eventData.position.x - eventData.pressPosition.x;
    const int steps = elementWidth > 0 ? static_cast<int>(std::lround(dragged / elementWidth)) : 0;
    SetOrder(order_ - steps, false);
    scrollFinished_.Invoke();
}

}  // namespace game::scrolling
