/*
 * Computes one content position per page and moves the scroll view's content between them. Setup
 * fills that table, and jumps, glides and drags all pick their target from it, so they do nothing
 * until it has run. A glide only stores its target; Update then carries the content there over the
 * following frames. A drag cancels the glide, and its end chooses a page and starts a new one. The
 * current page changes as soon as a target is chosen, not when the content arrives.
 */
#include "ui/scrolling/ScrollSnapView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "ui/scrolling/NotesPageToggle.h"

namespace game::scrolling {

namespace {

// Holds a weak reference, so the slot does not keep the view alive.
platform::WeakRef<ScrollSnapView>& InstanceSlot() {
    static platform::WeakRef<ScrollSnapView> slot;
    return slot;
}

float SquaredDistance(platform::Vector2 a, platform::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

ScrollSnapView* ScrollSnapView::Instance() { return InstanceSlot().Get(); }

void ScrollSnapView::Awake() { InstanceSlot() = this; }

void ScrollSnapView::OnDestroy() {
    // Clears the slot only if it still names this view; a newer view may have taken it in Awake
    // and must stay registered.
    if (InstanceSlot().Get() == this) InstanceSlot().Reset();
}

// Called from both Start and Setup, so Setup does not depend on Start having run. The content is
// read again from the scroll view each time, while the other two are looked up only when missing.
void ScrollSnapView::TakeParts() {
    if (!scroll_.Get()) scroll_ = platform::WeakRef<platform::ScrollRect>(GetGameObject().GetComponent<platform::ScrollRect>());
    if (!own_.Get()) own_ = platform::WeakRef<platform::RectTransform>(GetGameObject().GetComponent<platform::RectTransform>());
    if (platform::ScrollRect* scroll = scroll_.Get()) content_ = scroll->content;
}

void ScrollSnapView::Start() {
    TakeParts();
    platform::RectTransform* content = content_.Get();
    pageCount_ = content ? content->GetTransform().ChildCount() : 0;
    const platform::ScrollRect* scroll = scroll_.Get();
    const bool h = scroll && scroll->horizontal;
    const bool v = scroll && scroll->vertical;
    // Both axes on, both off, or no scroll view at all counts as unclear and falls back to
    // horizontal. Setup lays out by this flag, which is true until Start decides it.
    if (h == v) {
        platform::Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.", this);
        horizontal_ = true;
    } else {
        horizontal_ = h;
    }
    gliding_ = false;
}

void ScrollSnapView::Init() {
    if (setupOnInit) Setup();
}

void ScrollSnapView::Setup() {
    TakeParts();
    LayOutPages();
    JumpTo(startPage);
    SelectToggle(currentPage_);
    WriteLabel();
}

// Places the pages symmetrically about zero and stores, for each, the content position that shows
// it. With a width of 800 and 3 pages, the content is 2400 wide, the pages sit at -800, 0 and 800,
// and the stored positions are 800, 0 and -800.
void ScrollSnapView::LayOutPages() {
    platform::RectTransform* content = content_.Get();
    platform::RectTransform* own = own_.Get();
    // Emptied first, so that a repeated Setup does not append to old positions and a missing part
    // leaves the pager without pages.
    pagePositions_.clear();
    if (!content || !own) {
        pageCount_ = 0;
        return;
    }
    platform::Transform& pages = content->GetTransform();
    pageCount_ = pages.ChildCount();
    const platform::Vector2 size = own->Size();
    int containerWidth = 0;
    int containerHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
    if (horizontal_) {
        // Sizes are cut to whole units, and all later page arithmetic on this axis is done in
        // integers.
        const int w = static_cast<int>(size.x);
        containerWidth = w * pageCount_;
        offsetX = w / 2;
        containerSize_ = w;
    } else {
        const int h = static_cast<int>(size.y);
        containerHeight = h * pageCount_;
        offsetY = h / 2;
        containerSize_ = h;
    }
    content->sizeDelta = platform::Vector2(static_cast<float>(containerWidth), static_cast<float>(containerHeight));
    content->anchoredPosition =
        platform::Vector2(static_cast<float>(containerWidth / 2), static_cast<float>(containerHeight / 2));
    for (int i = 0; i < pageCount_; ++i) {
        platform::Vector2 position;
        if (horizontal_)
            position = platform::Vector2(static_cast<float>(i * containerSize_ - containerWidth / 2 + offsetX), 0);
        else
            position = platform::Vector2(0, static_cast<float>(-(i * containerSize_ - containerHeight / 2 + offsetY)));
        if (auto* page = pages.GetChild(i)->GetGameObject().GetComponent<platform::RectTransform>())
            page->anchoredPosition = position;
        // Negated because the content has to move opposite to a page's offset to bring that page
        // into view.
        pagePositions_.push_back(platform::Vector2(-position.x, -position.y));
    }
}

void ScrollSnapView::JumpTo(int page) {
    platform::RectTransform* content = content_.Get();
    if (pagePositions_.empty() || !content) return;
    // Out-of-range pages go to the nearest end; the empty check above keeps the upper bound from
    // being -1.
    const int index = std::clamp(page, 0, static_cast<int>(pagePositions_.size()) - 1);
    content->anchoredPosition = pagePositions_[static_cast<std::size_t>(index)];
    currentPage_ = index;
}

void ScrollSnapView::GlideTo(int page) {
    if (pagePositions_.empty()) return;
    const int index = std::clamp(page, 0, static_cast<int>(pagePositions_.size()) - 1);
    glideTarget_ = pagePositions_[static_cast<std::size_t>(index)];
    gliding_ = true;
    // Set before the content moves, so a second NextPage during a glide goes one page further
    // instead of asking for the same page again.
    currentPage_ = index;
    WriteLabel();
}

void ScrollSnapView::Update() {
    if (!gliding_) return;
    platform::RectTransform* content = content_.Get();
    if (!content) {
        gliding_ = false;
        return;
    }
    // The share of the remaining distance covered this frame. At glideRate 10, a frame of 0.016 s
    // covers 16 percent; a frame of 0.2 s would give 2, and the clamp makes it land on the target
    // instead of passing it.
    const float t = std::clamp(glideRate * platform::Time::deltaTime(), 0.0f, 1.0f);
    const platform::Vector2 from = content->anchoredPosition;
    content->anchoredPosition =
        platform::Vector2(from.x + (glideTarget_.x - from.x) * t, from.y + (glideTarget_.y - from.y) * t);
    // The scroll view would otherwise carry on with the flick's speed.
    platform::ScrollRect* scroll = scroll_.Get();
    if (scroll) scroll->SetVelocity(platform::Vector2::Zero());
    // Each step covers only part of what remains, so the glide is ended within half a unit (0.25
    // is 0.5 squared) by placing the content exactly.
    if (SquaredDistance(content->anchoredPosition, glideTarget_) < 0.25f) {
        content->anchoredPosition = glideTarget_;
        gliding_ = false;
    }
}

int ScrollSnapView::NearestPage() const {
    if (pagePositions_.empty()) return currentPage_;
    const platform::Vector2 at = ContentPosition();
    int best = 0;
    float bestDistance = SquaredDistance(at, pagePositions_[0]);
    for (std::size_t i = 1; i < pagePositions_.size(); ++i) {
        const float d = SquaredDistance(at, pagePositions_[i]);
        // Strictly less, so that a content halfway between two pages goes to the lower index.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

platform::Vector2 ScrollSnapView::ContentPosition() const {
    const platform::RectTransform* content = content_.Get();
    return content ? content->anchoredPosition : platform::Vector2::Zero();
}

void ScrollSnapView::OnBeginDrag(platform::PointerEventData&) {
    // Stops the glide, or Update would keep pulling the content away from the pointer.
    gliding_ = false;
    dragging_ = false;
}

void ScrollSnapView::OnDrag(platform::PointerEventData&) {
    // Only the first drag event after a begin records the start time and position; the later ones
    // leave them alone.
    if (dragging_) return;
    dragging_ = true;
    dragStartTime_ = platform::Time::unscaledTime();
    dragStartPosition_ = ContentPosition();
}

void ScrollSnapView::OnEndDrag(platform::PointerEventData&) {
    // A drag that never moved has no start of its own: it ends where it is.
    const bool moved = dragging_;
    dragging_ = false;
    if (pagePositions_.empty()) return;
    const platform::Vector2 now = ContentPosition();
    if (!moved) {
        dragStartPosition_ = now;
        dragStartTime_ = platform::Time::unscaledTime();
    }
    // Positive means towards later pages on either axis: their stored x falls with the index,
    // while their stored y rises.
    const float distance = horizontal_ ? dragStartPosition_.x - now.x : now.y - dragStartPosition_.y;
    const double elapsed = platform::Time::unscaledTime() - dragStartTime_;
    const float length = std::fabs(distance);
    int target = NearestPage();
    // With the default limits and a page size of 800, moving 150 units forward in 0.2 s from page
    // 1 turns to page 2, although page 1 is still the nearest. A slower, shorter or page-long drag
    // keeps the nearest page.
    if (elapsed < fastSwipeTime && length > fastSwipeMinDistance && length < static_cast<float>(containerSize_))
        target = distance > 0 ? currentPage_ + 1 : currentPage_ - 1;
    // Must come before SelectToggle, since it clamps the target into currentPage_: a flick past
    // the last page selects the last page's dot.
    GlideTo(target);
    // The child count may have changed since Setup, so the label is written again with the new
    // one; the stored positions are left as they are.
    if (platform::RectTransform* content = content_.Get()) pageCount_ = content->GetTransform().ChildCount();
    SelectToggle(currentPage_);
    WriteLabel();
}

void ScrollSnapView::SelectToggle(int page) {
    platform::GameObject* container = pageToggleContainer.Get();
    if (!container) return;
    for (NotesPageToggle* dot : container->GetComponentsInChildren<NotesPageToggle>(true))
        if (dot->pageIndex == page)
            if (platform::Toggle* toggle = dot->GetToggle()) toggle->SetIsOn(true);
}

void ScrollSnapView::WriteLabel() {
    platform::Text* label = pageLabel.Get();
    if (!label) return;
    // Pages count from 0 inside and from 1 in the label: page 0 of 3 reads "1/3".
    label->SetText(pageCount_ > 0 ? std::to_string(currentPage_ + 1) + "/" + std::to_string(pageCount_) : "");
}

}  // namespace game::scrolling
