#pragma once
// A paged carousel over the child elements of its content rectangle, inside a
// viewport. The row follows a drag and, when the drag ends, glides so that the
// visible-count window from the first shown element (the order) is centred in
// the viewport; a quick flick moves one step even when the drag was short.
// Next moves a page of visible count, previous moves one element back.
//
// Positions are measured from the left edge of the parent rectangle (the
// content's from the viewport's, an element's from the content's): these are
// the anchored positions of a row anchored on the left, as a scroll list is
// laid out, and stay right for rows anchored elsewhere.
//
// It listens to its content's ChildrenChangedNotifier (adding one when
// missing): a changed row keeps a clamped order and, two frame ends later,
// jumps to it. Every new order raises the order-changed event with
// (order, element count).

#include <functional>
#include <utility>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"
#include "ui/scrolling/ScrollSelection.h"

namespace platform {
class RectTransform;
class Tween;
}  // namespace platform

namespace game::pointer {
class ChildrenChangedNotifier;
}

namespace game::scrolling {

class HorizontalElementScrolling : public platform::Behaviour,
                                   public platform::IBeginDragHandler,
                                   public platform::IDragHandler,
                                   public platform::IEndDragHandler {
    HF_TYPE_BODY(HorizontalElementScrolling)
public:
    // Each frame the last drag delta keeps this share of itself.
    static constexpr float kSpeedDecay = 0.9f;

    int Count() const;
    int Order() const { return order_; }
    ScrollSelection GetRangePacked() const { return {order_, Count()}; }
    // (first visible, first visible + visible count - 1).
    std::pair<int, int> GetVisibleRange() const { return {order_, order_ + visibleCount - 1}; }
    // Clamps the order to [0, Count - visible count] (0 when fewer elements
    // than the visible count, -1 without any) and moves there: at once when
    // forced, else over the tween duration.
    void SetOrder(int order, bool isForced);
    // A page on, or one element back; with checkMoving, nothing while the row glides.
    void ScrollNext(bool checkMoving);
    void ScrollPrevious(bool checkMoving);
    bool IsMoving() const;
    float Speed() const { return speed_; }
    platform::RectTransform* Viewport() const { return viewport.Get(); }
    platform::RectTransform* Content() const { return content.Get(); }
    // The content's x that centres the window from element `index`.
    float TargetPosition(int index) const;
    // The content's x, from the left edge of its parent.
    float ContentPosition() const;

    void AddOrderChanged(platform::Delegate<void(ScrollSelection)> listener) { orderChanged_.Add(std::move(listener)); }
    void RemoveOrderChanged(const platform::Delegate<void(ScrollSelection)>& listener) { orderChanged_.Remove(listener); }
    void AddScrollStarted(platform::Delegate<void()> listener) { scrollStarted_.Add(std::move(listener)); }
    void RemoveScrollStarted(const platform::Delegate<void()>& listener) { scrollStarted_.Remove(listener); }
    void AddScrollFinished(platform::Delegate<void()> listener) { scrollFinished_.Add(std::move(listener)); }
    void RemoveScrollFinished(const platform::Delegate<void()>& listener) { scrollFinished_.Remove(listener); }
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
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

    platform::WeakRef<platform::RectTransform> content;
    platform::WeakRef<platform::RectTransform> viewport;
    bool clampToBounds = false;
    int visibleCount = 1;
    // A drag whose last delta is at least this (pointer units per event) flicks one step.
    float snapSpeedThreshold = 100;
    float tweenDuration = 1;

private:
    int ClampOrder(int order) const;
    int LastOrder() const;
    int NextIndex() const;
    int PreviousIndex() const;
    platform::RectTransform* Element(int index) const;
    void SetContentPosition(float x);
    void TweenTo(int index);
    void JumpTo(int index);
    void KillTween();
    void RaiseOrderChanged();
    void OnChildrenChanged(pointer::ChildrenChangedNotifier& notifier);
    void StartSettle();
    platform::Routine Settle();

    int order_ = -1;
    float speed_ = 0;
    float accumulated_ = 0;
    platform::WeakRef<platform::Tween> tween_;
    platform::RoutineHandle settle_;
    platform::Connection childrenChanged_;
    platform::Event<ScrollSelection> orderChanged_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> scrollStarted_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> scrollFinished_{platform::EventErrorPolicy::LogAndContinue};
};
HF_TYPE(HorizontalElementScrolling, "Survival.UI.HorizontalElementScrolling", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(HorizontalElementScrolling, content, viewport, clampToBounds, visibleCount, snapSpeedThreshold, tweenDuration)

}  // namespace game::scrolling
