/*
 * Spins a row of item views by sliding it and wrapping its position at the width of one group of
 * items, with copies filling the cells beyond the originals. Callers add the item views first;
 * FillCells or ScrollTo then adds copies and lays out the row. ScrollTo starts the Spin routine,
 * which sets the travel and the group width once and calls Apply each frame until progress reaches
 * 1. The view list holds the originals first and copies after them, and AddCopies relies on that
 * order.
 */
#include "ui/roulette/RouletteStrip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace game::roulette {

// The distance from one cell's start to the next; without a grid it is 0, which callers take as no
// usable cells.
float RouletteStrip::Step() const {
    const platform::GridLayoutGroup* layout = grid.Get();
    return layout ? layout->cellSize.x + layout->spacing.x : 0.0f;
}

int RouletteStrip::NeededCount() const {
    const float step = Step();
    const platform::RectTransform* window = viewport.Get();
    const float width = window ? window->Size().x : 0.0f;
    // Also keeps the division below away from a zero step.
    if (step <= 0) return 3;
    // Three windows of whole cells and three spare: a width of 500 with a step of 110 gives 4 * 3
    // + 3 = 15.
    return static_cast<int>(std::floor(width / step)) * 3 + 3;
}

void RouletteStrip::Attach(platform::GameObject& view) {
    platform::Transform& transform = view.GetTransform();
    if (platform::RectTransform* row = content.Get()) transform.SetParent(&row->GetTransform(), false);
    transform.SetLocalScale(platform::Vector3(1, 1, 1));
    transform.SetLocalPosition(platform::Vector3(0, 0, 0));
    if (auto* rect = view.GetComponent<platform::RectTransform>()) rect->anchoredPosition = platform::Vector2(0, 0);
    views_.emplace_back(&view);
}

// Only originals are counted, not copies. Add them all before any copies are made, since the first
// itemCount_ views are taken as the group to repeat.
void RouletteStrip::AddItemView(platform::GameObject& view) {
    Attach(view);
    ++itemCount_;
}

void RouletteStrip::Clear() {
    itemCount_ = 0;
    for (const auto& entry : views_) {
        if (platform::GameObject* view = entry.Get()) {
            // Out of the row at once, so a layout in this frame no longer counts it.
            view->SetActive(false);
            platform::Destroy(*view);
        }
    }
    views_.clear();
}

void RouletteStrip::AddCopies(int count) {
    for (int i = 0; i < count; ++i) {
        // Repeats the originals in order: with 4 items, copies 0 to 5 come from views 0, 1, 2, 3,
        // 0 and 1.
        const std::size_t source = itemCount_ > 0 ? static_cast<std::size_t>(i % itemCount_) : static_cast<std::size_t>(i);
        if (source >= views_.size()) return;
        platform::GameObject* original = views_[source].Get();
        // A destroyed original is passed over, so fewer copies than asked for may result.
        if (!original) continue;
        platform::RectTransform* row = content.Get();
        Attach(platform::Instantiate(*original, row ? &row->GetTransform() : nullptr));
    }
}

void RouletteStrip::LayOut() {
    if (platform::RectTransform* row = content.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
}

void RouletteStrip::FillCells() {
    const int needed = NeededCount();
    if (static_cast<int>(views_.size()) < needed) AddCopies(needed);
    LayOut();
}

void RouletteStrip::ScrollTo(int targetIndex) {
    if (itemCount_ <= 0 || Step() <= 0) {
        // The wrap divides by the group's width: without item views (or cells) there is no position to reach.
        platform::Log::Error("[RouletteStrip] '" + GetGameObject().Name() + "' cannot spin to " +
                                 std::to_string(targetIndex) + ": it has no item views or no cell width",
                             this);
        return;
    }
    const int needed = NeededCount();
    const int count = static_cast<int>(views_.size());
    // Makes up only the shortfall: 4 views with 15 needed get 11 copies.
    if (count < needed) AddCopies(needed - count);
    LayOut();
    // One spin at a time: the running one ends here without its notice.
    StopRoutine(spin_);
    spin_ = StartRoutine(Spin(targetIndex, itemCount_));
}

void RouletteStrip::Apply(float progress) {
    platform::RectTransform* row = content.Get();
    if (!row) return;
    // Limits the curve's value, not its input, so a curve that overshoots cannot carry the row
    // beyond either end of the travel.
    const float eased = std::clamp(easeCurve.Evaluate(progress), 0.0f, 1.0f);
    // A curve value of 0 gives target_ and 1 gives 0, so the row rests on target_ only with a
    // curve that ends at 0.
    const float x = target_ + (0 - target_) * eased;
    // Wraps the travel into one group and shifts it a group to the left, which keeps cells on both
    // sides of the window. With a group 400 wide, x = 950 becomes 150 - 400 = -250.
    row->anchoredPosition = platform::Vector2(std::fmod(x, groupSize_) - groupSize_, row->anchoredPosition.y);
}

platform::Routine RouletteStrip::Spin(int targetIndex, int groupCount) {
    // The strip can be destroyed while the routine waits, so this is tested after each wait before
    // members are touched.
    const platform::WeakRef<RouletteStrip> self(this);
    float progress = 0;
    const float step = Step();
    const platform::RectTransform* window = viewport.Get();
    const float width = window ? window->Size().x : 0.0f;
    groupSize_ = step * static_cast<float>(groupCount);
    // Brings the middle of the target cell to the middle of the window: width 500, step 100 and
    // index 2 give 250 - 50 - 200 = 0.
    target_ = width / 2 - step / 2 - step * static_cast<float>(targetIndex);
    // Whole groups lengthen the travel without changing the wrapped position.
    target_ += groupSize_ * static_cast<float>(loopGroups);
    // The random shift stays below half a step, about 47.6 for a step of 100, so the window's
    // centre still falls within the target's step.
    target_ += platform::Random::Range(-step / 2.1f, step / 2.1f);
    co_await platform::NextFrame();
    while (self) {
        // The last step can take progress past 1, and the curve is then asked for that larger
        // value.
        progress += platform::Time::deltaTime() / duration;
        Apply(progress);
        if (progress >= 1) {
            // Raised after the final position is set, so listeners find the row at rest.
            scrollFinished_.Invoke();
            co_await platform::NextFrame();
            co_return;
        }
        co_await platform::NextFrame();
    }
}

}  // namespace game::roulette
