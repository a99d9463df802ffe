#pragma once
// The horizontal reel a loot box spins: the caller puts one view per possible
// item on the strip (AddItemView), the strip repeats them to fill three
// viewport widths and more, and ScrollTo spins the row leftwards for
// `duration` seconds along `easeCurve` until a copy of the chosen item stands
// at the viewport's centre, off by a small random amount so the stop looks
// natural. The position wraps every group of item views, so the row never runs
// out of cells. ScrollFinished is raised in the frame the spin ends.
//
// The strip owns every view on it: Clear destroys them all, the caller's
// views included. One spin runs at a time: a ScrollTo during a spin stops the
// running one (which then raises nothing) and starts afresh. The spin is a
// routine of the strip and ends with it.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class GridLayoutGroup;
class RectTransform;
}  // namespace platform

namespace game::roulette {

class RouletteStrip : public platform::Behaviour {
    HF_TYPE_BODY(RouletteStrip)
public:
    using Listener = platform::Event<>::DelegateType;

    // The moving row that holds the views; its cells start at its left edge.
    platform::WeakRef<platform::RectTransform> content;
    // Lays the views out in one row; its cell width plus horizontal spacing is the step.
    platform::WeakRef<platform::GridLayoutGroup> grid;
    // The visible window; its width decides the centre and the number of copies.
    platform::WeakRef<platform::RectTransform> viewport;
    float duration = 3;
    // Whole groups added to the travel (negative: the row moves left).
    int loopGroups = -10;
    // Progress (0..1) to the remaining share of the travel (1..0).
    platform::AnimationCurve easeCurve{{platform::Keyframe(0, 1), platform::Keyframe(1, 0)}};

    // Re-parents the view under content and counts it as an item view.
    void AddItemView(platform::GameObject& view);
    // Destroys every view on the strip and forgets them.
    void Clear();
    // Appends the needed count of copies when the strip holds fewer, then lays the row out.
    void FillCells();
    // Spins to a copy of item view `targetIndex`. Without item views it logs and moves nothing.
    void ScrollTo(int targetIndex);

    void AddScrollFinished(Listener listener) { scrollFinished_.Add(std::move(listener)); }
    void RemoveScrollFinished(const Listener& listener) { scrollFinished_.Remove(listener); }
    platform::Connection ConnectScrollFinished(std::function<void()> listener) {
        return scrollFinished_.Connect(std::move(listener));
    }

    // Cell step and the count FillCells and ScrollTo aim for: 3 x (floor(W / step) + 1).
    float Step() const;
    int NeededCount() const;
    int ItemCount() const { return itemCount_; }
    // Views on the strip, item views first; destroyed ones read as none.
    const std::vector<platform::WeakRef<platform::GameObject>>& Views() const { return views_; }
    bool IsSpinning() const { return spin_.IsRunning(); }
    // The travel's end of the current or last spin (before wrapping).
    float Target() const { return target_; }

private:
    void Attach(platform::GameObject& view);
    void AddCopies(int count);
    void LayOut();
    void Apply(float progress);
    platform::Routine Spin(int targetIndex, int groupCount);

    std::vector<platform::WeakRef<platform::GameObject>> views_;
    int itemCount_ = 0;
    float target_ = 0;
    float groupSize_ = 0;
    platform::RoutineHandle spin_;
    platform::Event<> scrollFinished_{platform::EventErrorPolicy::LogAndContinue};
};
HF_TYPE(RouletteStrip, "Survival.UI.RouletteStrip", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RouletteStrip, content, grid, viewport, duration, loopGroups)

}  // namespace game::roulette
