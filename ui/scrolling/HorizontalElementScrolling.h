#pragma once
// A horizontally paged list of the child elements of its content rectangle,
// inside a viewport. It shows `visibleCount` elements of `elementWidth` at a
// time from the first visible one (the order), which it keeps within range and
// moves to at once. A drag on the list raises the scroll-started event; when
// it ends the list settles on the element the drag reached and raises the
// scroll-finished event. Every new order, and every change of the elements,
// raises the order-changed event, as does its first frame.

#include <utility>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"
#include "ui/scrolling/ScrollSelection.h"

namespace platform {
class RectTransform;
}

namespace game::scrolling {

class HorizontalElementScrolling : public platform::Behaviour,
                                   public platform::IBeginDragHandler,
                                   public platform::IDragHandler,
                                   public platform::IEndDragHandler {
    HF_TYPE_BODY(HorizontalElementScrolling)
public:
    int Count() const;
    ScrollSelection GetRangePacked() const { return {order_, Count()}; }
    // (first visible, first visible + visible count - 1).
    std::pair<int, int> GetVisibleRange() const { return {order_, order_ + visibleCount - 1}; }
    // The order is clamped to [0, Count - visible count].
    void SetOrder(int order, bool isForced);
    // A page on, or one element back; with checkMoving, nothing while the
    // list moves (it never does for long: it moves at once).
    void ScrollNext(bool checkMoving);
    void ScrollPrevious(bool checkMoving);
    bool IsMoving() const { return false; }
    platform::RectTransform* Viewport() const { return viewport.Get(); }

    void AddOrderChanged(platform::Delegate<void(ScrollSelection)> listener) { orderChanged_.Add(std::move(listener)); }
    void RemoveOrderChanged(const platform::Delegate<void(ScrollSelection)>& listener) { orderChanged_.Remove(listener); }
    [[nodiscard]] platform::Connection ConnectOrderChanged(std::function<void(ScrollSelection)> listener) {
        return orderChanged_.Connect(std::move(listener));
    }
    [[nodiscard]] platform::Connection ConnectScrollStarted(std::function<void()> listener) {
        return scrollStarted_.Connect(std::move(listener));
    }
    [[nodiscard]] platform::Connection ConnectScrollFinished(std::function<void()> listener) {
        return scrollFinished_.Connect(std::move(listener));
    }

    void Awake() override;
    // Settles on its first element, so that its companions show the start.
    void Start() override { SetOrder(order_, true); }
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

    platform::WeakRef<platform::RectTransform> content;
    platform::WeakRef<platform::RectTransform> viewport;
    int visibleCount = 1;
    float elementWidth = 200;

private:
    int order_ = 0;
    platform::Event<ScrollSelection> orderChanged_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> scrollStarted_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> scrollFinished_{platform::EventErrorPolicy::LogAndContinue};
    platform::Connection childrenChanged_;
};
HF_TYPE(HorizontalElementScrolling, "Survival.UI.HorizontalElementScrolling", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(HorizontalElementScrolling, content, viewport, visibleCount, elementWidth)

}  // namespace game::scrolling
