/*
 * Takes tutorial requests and pointer tips off the bus and holds them until the screen is free. A
 * tutorial joins its style's queue, and a draining routine hands it to that style's controller; a
 * tip goes straight to the tip window or waits in a routine of its own. Both paths watch the same
 * overlay count, so whoever raises it has to lower it again, or everything here keeps waiting.
 */
#include "screens/hud/tutorial/GlobalMiniTutorialController.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "platform/runtime/Routine.h"
#include "screens/hud/tutorial/MiniTutorialController.h"
#include "screens/hud/tutorial/TutorialHighlightWindow.h"

namespace game::hud {
namespace {

std::int32_t openHighlights = 0;

framework::EventManager* Bus() {
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

} // namespace

std::int32_t GlobalMiniTutorialController::OpenHighlights() { return openHighlights; }
void GlobalMiniTutorialController::IncrementOpenHighlights() { ++openHighlights; }
void GlobalMiniTutorialController::DecrementOpenHighlights() {
    // A decrement that arrives after a reset must not take the count to -1: the next increment
    // would then give 0, and an open overlay would go unnoticed.
    if (openHighlights > 0) --openHighlights;
}
void GlobalMiniTutorialController::ResetOpenHighlights() { openHighlights = 0; }

void GlobalMiniTutorialController::Awake() { ResetOpenHighlights(); }

void GlobalMiniTutorialController::Start() {
    framework::EventManager* bus = Bus();
    if (!bus) return;
    bus->Subscribe<ShowMiniTutorialEvent>(this, &GlobalMiniTutorialController::OnShowMiniTutorial);
    bus->Subscribe<ShowTip>(this, &GlobalMiniTutorialController::OnShowTip);
    subscribed_ = true;
}

void GlobalMiniTutorialController::OnDestroy() {
    if (!subscribed_) return;
    if (framework::EventManager* bus = Bus()) {
        bus->Unsubscribe<ShowMiniTutorialEvent>(this, &GlobalMiniTutorialController::OnShowMiniTutorial);
        bus->Unsubscribe<ShowTip>(this, &GlobalMiniTutorialController::OnShowTip);
    }
    subscribed_ = false;
}

void GlobalMiniTutorialController::OnShowMiniTutorial(const ShowMiniTutorialEvent& request) {
    // A request turned away here is not queued, so none of its callbacks run.
    if (!acceptsRequests) return;
    Queue& lane = Lane(request.obsoleteMode);
    lane.queue.push_back(request);
    if (lane.draining) return;
    // Set before the routine starts, so of three requests published in one frame the first starts
    // it and the other two only join the queue.
    lane.draining = true;
    StartRoutine(Drain(request.obsoleteMode));
}

// One per style; the routine stops with this component. The head stays queued
// until it is handed over, so Queued counts it while it waits.
namespace {
// Its requester is gone, or it was cancelled before it could start.
bool Withdrawn(const ShowMiniTutorialEvent& request) {
    return request.RequesterGone() || (request.tutorAbortToken && request.tutorAbortToken->IsCancelled());
}
}  // namespace

platform::Routine GlobalMiniTutorialController::Drain(bool obsoleteMode) {
    co_await platform::NextFrame();
    Queue& lane = Lane(obsoleteMode);
    const platform::WeakRef<MiniTutorialController>& style = obsoleteMode ? obsoleteController : controller;
    while (!lane.queue.empty()) {
        // Checked before the waits so that a withdrawn request does not hold up the next one for
        // its delay.
        if (Withdrawn(lane.queue.front())) {
            lane.queue.pop_front();
            continue;
        }
        while (OpenHighlights() > 0) co_await platform::NextFrame();
        if (const float delay = lane.queue.front().delay; delay > 0.0f) co_await platform::WaitRealtime(delay);
        // Wait for the request before it to finish or be aborted.
        while (style.Get() && !style.Get()->IsIdle()) co_await platform::NextFrame();
        ShowMiniTutorialEvent request = std::move(lane.queue.front());
        lane.queue.pop_front();
        MiniTutorialController* shown = style.Get();
        // Checked again because the waits above may have taken many frames, in which the
        // controller can die or the request be cancelled.
        if (!shown || Withdrawn(request)) continue;
        if (!shown->ShowTutorial(std::move(request))) continue;
        while (style.Get() && !style.Get()->IsIdle()) co_await platform::NextFrame();
    }
    // Nothing is awaited between finding the queue empty and this line, so no request can slip in
    // and be left without a routine.
    lane.draining = false;
}

void GlobalMiniTutorialController::OnShowTip(const ShowTip& tip) {
    if (OpenHighlights() == 0) {
        ShowTipNow(tip);
        return;
    }
    StartRoutine(ShowTipLater(tip));
}

// Takes the tip by value: the routine's frame needs its own copy, as the published event may be
// gone when it resumes.
platform::Routine GlobalMiniTutorialController::ShowTipLater(ShowTip tip) {
    while (OpenHighlights() > 0) co_await platform::NextFrame();
    ShowTipNow(tip);
}

void GlobalMiniTutorialController::ShowTipNow(const ShowTip& tip) {
    TutorialHighlightWindow* window = tipWindow.Get();
    platform::RectTransform* target = tip.rect.Get();
    // The target is held weakly and may have died during the wait; the tip is then dropped and its
    // callback does not run.
    if (!window || !target) return;
    window->Show(*target, tip.angle, tip.anchor);
    if (tip.callback) tip.callback(*window);
}

} // namespace game::hud
