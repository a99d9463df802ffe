#pragma once
// The home scene's runner of mini-tutorials and quest pointer tips. Requests
// (ShowMiniTutorialEvent) queue per style, the older-style controller and the
// current one, and each queue is drained by one routine that hands the head
// over only when its controller is idle, no dialogue or tip is open
// (OpenHighlights is 0) and the request's real-time delay has passed: so
// requests published together all play, in order, with their callbacks. A
// request whose requester has died is dropped. The two styles may show at once.
//
// OpenHighlights counts the blocking overlays on screen for the whole program
// (a dialogue, the tip window). It never goes below 0 and is set back to 0
// when a runner wakes with its scene, so an overlay lost with an earlier scene
// cannot hold every later tutorial back.

#include <cstdint>
#include <deque>

#include "game/core/events/TutorialHighlightEvents.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/tutorial/MiniTutorialController.h"
#include "screens/hud/tutorial/TutorialHighlightWindow.h"

namespace game::hud {

class GlobalMiniTutorialController : public platform::Behaviour {
    HF_TYPE_BODY(GlobalMiniTutorialController)
public:
    // Scene settings.
    platform::WeakRef<MiniTutorialController> obsoleteController;
    platform::WeakRef<MiniTutorialController> controller;
    platform::WeakRef<TutorialHighlightWindow> tipWindow;
    bool acceptsRequests = true;

    static std::int32_t OpenHighlights();
    static void IncrementOpenHighlights();
    static void DecrementOpenHighlights();
    static void ResetOpenHighlights();

    // Requests waiting, per style, the one about to start included (not the
    // one showing).
    std::size_t Queued(bool obsoleteMode) const { return Lane(obsoleteMode).queue.size(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Queue {
        std::deque<ShowMiniTutorialEvent> queue;
        bool draining = false;
    };

    void OnShowMiniTutorial(const ShowMiniTutorialEvent& request);
    void OnShowTip(const ShowTip& tip);
    void ShowTipNow(const ShowTip& tip);
    platform::Routine Drain(bool obsoleteMode);
    platform::Routine ShowTipLater(ShowTip tip);
    Queue& Lane(bool obsoleteMode) { return obsoleteMode ? obsolete_ : current_; }
    const Queue& Lane(bool obsoleteMode) const { return obsoleteMode ? obsolete_ : current_; }

    Queue obsolete_;
    Queue current_;
    bool subscribed_ = false;
};
HF_TYPE(GlobalMiniTutorialController, "Survival.Tutorial.GlobalMiniTutorialController",
        HF_BASES(platform::Behaviour), .module = "Screens")
HF_RECORD(GlobalMiniTutorialController, obsoleteController, controller, tipWindow, acceptsRequests)

} // namespace game::hud
