/*
 * Forwards drag callbacks to another scroll view after rescaling the event's positions in place.
 * Initialize must run first to supply the view and its canvas; without a view the events are still
 * scaled but go nowhere. The address kept by OnBeginDrag lets OnDrag avoid scaling the same data
 * twice.
 */
#include "ui/pointer/ScrollViewCanvasBinder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace game::pointer {

void ScrollViewCanvasBinder::Initialize(platform::ScrollRect& view) {
    scrollView = &view;
    scrollCanvas = view.GetGameObject().GetComponentInParent<platform::Canvas>(true);
    ownCanvas = GetGameObject().GetComponentInParent<platform::Canvas>(true);
}

// Writes into the caller's event, so each call multiplies again. With positionScale 0.66 and a
// canvas scale of 2 the factor is 0.33, and x = 300 becomes 99. A missing canvas counts as scale
// 1.
void ScrollViewCanvasBinder::Scale(platform::PointerEventData& eventData) const {
    platform::Canvas* canvas = scrollCanvas.Get();
    const float scaleFactor = canvas ? canvas->ScaleFactor() : 1.0f;
    const float factor = positionScale / scaleFactor;
    eventData.position = eventData.position * factor;
    eventData.pressPosition = eventData.pressPosition * factor;
}

void ScrollViewCanvasBinder::OnBeginDrag(platform::PointerEventData& eventData) {
    beginEventData_ = &eventData;
    Scale(eventData);
    if (platform::ScrollRect* view = scrollView.Get()) view->OnBeginDrag(eventData);
}

// The remembered address is dropped after one match, so later drags are scaled even if they arrive
// in the same event object.
void ScrollViewCanvasBinder::OnDrag(platform::PointerEventData& eventData) {
    // The gesture's first drag reuses the data its begin scaled already.
    if (&eventData == beginEventData_)
        beginEventData_ = nullptr;
    else
        Scale(eventData);
    if (platform::ScrollRect* view = scrollView.Get()) view->OnDrag(eventData);
}

void ScrollViewCanvasBinder::OnEndDrag(platform::PointerEventData& eventData) {
    Scale(eventData);
    if (platform::ScrollRect* view = scrollView.Get()) view->OnEndDrag(eventData);
}

}  // namespace game::pointer
