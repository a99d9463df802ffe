/*
 * Keeps the index of the first visible element in order_ and moves the row so that the visible
 * elements stand centred in the viewport. SetOrder clamps the index, slides or jumps the row and
 * raises the order change; a drag moves the row directly, shifts the index as elements pass, and
 * slides the row into place at its end. Child changes clamp the index again and start a routine
 * that places the row after layout. An index of -1 stands for an empty row.
 */
#include "ui/scrolling/HorizontalElementScrolling.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventData.h"
#include "ui/pointer/PointerRelays.h"

namespace game::scrolling {
namespace {

// A rectangle's pivot x from the left edge of its parent rectangle.
float FromParentLeft(const platform::RectTransform& rect) {
    const platform::RectTransform* parent = rect.ParentRect();
    const float parentWidth = parent ? parent->Size().x : 0.0f;
    const float anchorSpan = rect.anchorMax.x - rect.anchorMin.x;
    // The anchored position counts from a point between the anchors, chosen by the pivot. With a
    // parent 400 wide, both anchors at 0.5 and an anchored x of -50 the result is 200 - 50 = 150.
    return parentWidth * (rect.anchorMin.x + anchorSpan * rect.pivot.x) + rect.anchoredPosition.x;
}

// The share that comes from the anchors alone (200 in that example); subtracting it turns a
// position from the parent's left edge into an anchored x.
float AnchorOffset(const platform::RectTransform& rect) { return FromParentLeft(rect) - rect.anchoredPosition.x; }

}  // namespace

void HorizontalElementScrolling::Awake() {
    platform::RectTransform* rect = content.Get();
    if (!rect) return;
    platform::GameObject& object = rect->GetGameObject();
    // Reuses a notifier already on the content, so that one component serves all its listeners.
    auto* notifier = object.GetComponent<pointer::ChildrenChangedNotifier>();
    if (!notifier) notifier = &object.AddComponent<pointer::ChildrenChangedNotifier>();
    childrenChanged_ = notifier->Changed.Connect([this](pointer::ChildrenChangedNotifier& n) { OnChildrenChanged(n); });
}

// The notifier and the tween belong to the content, which can outlive this component, so both ties
// are cut here.
void HorizontalElementScrolling::OnDestroy() {
    childrenChanged_.Disconnect();
    KillTween();
}

void HorizontalElementScrolling::OnEnable() { StartSettle(); }

// Scales the last drag speed every frame, so the speed OnEndDrag tests also depends on how long
// the pointer rested after its last move.
void HorizontalElementScrolling::Update() { speed_ *= kSpeedDecay; }

int HorizontalElementScrolling::Count() const {
    platform::RectTransform* rect = content.Get();
    return rect ? rect->GetGameObject().GetTransform().ChildCount() : 0;
}

// The last index that still fills the view: 7 elements with 3 visible give 4.
int HorizontalElementScrolling::LastOrder() const { return std::max(0, Count() - visibleCount); }

// With fewer elements than the visible count the range would be empty: the
// row then stays on its first element.
int HorizontalElementScrolling::ClampOrder(int order) const {
    if (Count() == 0) return -1;
    return std::clamp(order, 0, LastOrder());
}

// Forward goes by a whole visible group and stops at the last order: with 7 elements and 3
// visible, 0 leads to 3 and then to 4. Back goes by one element.
int HorizontalElementScrolling::NextIndex() const { return std::clamp(order_ + visibleCount, 0, LastOrder()); }
int HorizontalElementScrolling::PreviousIndex() const { return std::clamp(order_ - 1, 0, LastOrder()); }

platform::RectTransform* HorizontalElementScrolling::Element(int index) const {
    const int count = Count();
    if (count == 0) return nullptr;
    // The second remainder brings negative indices into range: with 5 elements, -1 gives 4 and 7
    // gives 2.
    const int wrapped = ((index % count) + count) % count;
    platform::Transform* child = content.Get()->GetGameObject().GetTransform().GetChild(wrapped);
    return child ? child->GetGameObject().GetComponent<platform::RectTransform>() : nullptr;
}

bool HorizontalElementScrolling::IsMoving() const {
    const platform::Tween* tween = tween_.Get();
    return tween && tween->IsPlaying();
}

float HorizontalElementScrolling::ContentPosition() const {
    const platform::RectTransform* rect = content.Get();
    return rect ? FromParentLeft(*rect) : 0.0f;
}

void HorizontalElementScrolling::SetContentPosition(float x) {
    platform::RectTransform* rect = content.Get();
    if (!rect) return;
    rect->anchoredPosition.x = x - AnchorOffset(*rect);
}

// Finds the content position that puts the midpoint between the first and last visible elements'
// pivots at the viewport's centre. With a viewport of 600, a content pivot of 0 and pivots at 700
// and 1100, it is 300 - 900 = -600. If an element is missing it returns the present position, so
// nothing moves.
float HorizontalElementScrolling::TargetPosition(int index) const {
    const platform::RectTransform* rect = content.Get();
    const platform::RectTransform* a = Element(index);
    const platform::RectTransform* b = Element(index + visibleCount - 1);
    if (!rect || !a || !b) return ContentPosition();
    const platform::RectTransform* view = viewport.Get();
    const float viewportWidth = view ? view->Size().x : 0.0f;
    return viewportWidth / 2 - (FromParentLeft(*a) + FromParentLeft(*b)) / 2 + rect->Size().x * rect->pivot.x;
}

void HorizontalElementScrolling::KillTween() {
    if (platform::Tween* tween = tween_.Get()) tween->Kill();
    tween_ = {};
}

void HorizontalElementScrolling::TweenTo(int index) {
    KillTween();
    platform::RectTransform* rect = content.Get();
    if (!rect || Count() == 0) return;
    // The tween drives the anchored x, so the target is converted from the parent's left edge
    // first.
    const float target = TargetPosition(index) - AnchorOffset(*rect);
    tween_ = &platform::Tweens::AnchorPosX(*rect, target, tweenDuration);
}

void HorizontalElementScrolling::JumpTo(int index) {
    KillTween();
    if (Count() == 0) return;
    SetContentPosition(TargetPosition(index));
}

void HorizontalElementScrolling::RaiseOrderChanged() { orderChanged_.Invoke(GetRangePacked()); }

void HorizontalElementScrolling::SetOrder(int order, bool isForced) {
    if (order_ < 0 || Count() == 0) order_ = ClampOrder(order_);
    order_ = ClampOrder(order);
    if (isForced)
        JumpTo(order_);
    else
        TweenTo(order_);
    // Raised at once, before a slide has ended, and also when the index stays the same;
    // AutoScrolling relies on this to begin its next wait.
    RaiseOrderChanged();
}

void HorizontalElementScrolling::ScrollNext(bool checkMoving) {
    if (checkMoving && IsMoving()) return;
    SetOrder(NextIndex(), false);
}

void HorizontalElementScrolling::ScrollPrevious(bool checkMoving) {
    if (checkMoving && IsMoving()) return;
    SetOrder(PreviousIndex(), false);
}

void HorizontalElementScrolling::OnBeginDrag(platform::PointerEventData& /*eventData*/) {
    speed_ = 0;
    accumulated_ = 0;
    // A running slide would pull the row against the pointer.
    KillTween();
    scrollStarted_.Invoke();
}

void HorizontalElementScrolling::OnDrag(platform::PointerEventData& eventData) {
    platform::RectTransform* rect = content.Get();
    if (order_ < 0 || !rect) return;
    const float delta = eventData.delta.x;
    speed_ = delta;
    accumulated_ += delta;
    float x = ContentPosition() + delta;
    if (clampToBounds) {
        const platform::RectTransform* view = viewport.Get();
        const float half = view ? view->Size().x / 2 : 0.0f;
        const float width = rect->Size().x;
        const float xMin = -rect->pivot.x * width;
        // Lets the row go until one of its edges reaches the viewport's centre. With a viewport of
        // 400, a width of 1000 and a pivot of 0.5, x stays within -300 and 700.
        x = std::clamp(x, half - (width + xMin), half - xMin);
    }
    SetContentPosition(x);

    const platform::RectTransform* f = Element(order_);
    if (!f) return;
    const float fx = FromParentLeft(*f);
    const float fw = f->Size().x;
    const int before = order_;
    // A positive sum means a drag to the right, towards earlier elements; gap is the free space
    // between the facing edges of the two elements.
    if (accumulated_ > 0) {
        const platform::RectTransform* p = Element(PreviousIndex());
        const float px = FromParentLeft(*p);
        const float pw = p->Size().x;
        const float gap = (fx - fw * f->pivot.x) - (px + pw * (1 - p->pivot.x));
        // With both elements 200 wide and a gap of 10 the switch comes above 106. At 107 the two
        // subtractions take off 210 and leave -103, the travel measured from the new element. At
        // order 0 the previous element is the first one itself, so the index test blocks the
        // switch.
        if (accumulated_ > (fw + gap + 2) / 2 && order_ >= 1) {
            accumulated_ -= (gap + fw) / 2;
            accumulated_ -= (gap + pw) / 2;
            order_ = PreviousIndex();
        }
    } else {
        const platform::RectTransform* n = Element(NextIndex());
        const float nx = FromParentLeft(*n);
        const float nw = n->Size().x;
        const float gap = (nx - nw * n->pivot.x) - (fx + fw * (1 - f->pivot.x));
        // The mirrored case for a drag to the left, blocked once the last order is reached.
        if (accumulated_ < -(fw + gap + 2) / 2 && order_ < Count() - visibleCount) {
            accumulated_ += (gap + fw) / 2;
            accumulated_ += (gap + nw) / 2;
            order_ = NextIndex();
        }
    }
    if (order_ != before) RaiseOrderChanged();
}

void HorizontalElementScrolling::OnEndDrag(platform::PointerEventData& /*eventData*/) {
    accumulated_ = 0;
    if (order_ >= 0) {
        // A release that is still fast enough moves the index on in the drag's direction; a slow
        // one slides back to the index the drag reached.
        if (std::fabs(speed_) >= snapSpeedThreshold && Count() > 0) {
            order_ = speed_ < 0 ? NextIndex() : PreviousIndex();
            RaiseOrderChanged();
        }
        TweenTo(order_);
    }
    // Raised last, so listeners that read the range now get the final index.
    scrollFinished_.Invoke();
}

void HorizontalElementScrolling::OnChildrenChanged(pointer::ChildrenChangedNotifier& /*notifier*/) {
    // Pulls the index back when elements at the end were removed, and lifts -1 to 0 when the first
    // element arrives.
    order_ = ClampOrder(order_);
    if (IsActiveAndEnabled() && Count() > 0) StartSettle();
    // Listeners learn the new count at once, while the row itself is placed later by Settle.
    RaiseOrderChanged();
}

void HorizontalElementScrolling::StartSettle() {
    // Several child changes in quick succession thus end in a single placement.
    StopRoutine(settle_);
    settle_ = StartRoutine(Settle());
}

// The row's layout settles during the frame that changed it: wait for two
// frame ends before measuring the elements.
platform::Routine HorizontalElementScrolling::Settle() {
    co_await platform::EndOfFrame();
    co_await platform::EndOfFrame();
    // Cleared before the events below, so that a listener changing the children can start a new
    // settle without stopping this routine in mid-run.
    settle_ = {};
    order_ = ClampOrder(order_);
    // Forced, so the row jumps to its place instead of sliding there.
    if (order_ >= 0) SetOrder(order_, true);
    RaiseOrderChanged();
}

}  // namespace game::scrolling
