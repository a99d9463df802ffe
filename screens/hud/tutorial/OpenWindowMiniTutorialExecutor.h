#pragma once
// The base of a window's mini-tutorial: the first time its window opens it
// asks the runner for a highlight of the window's controls, one step per
// target, and once the player has tapped through them it records the
// tutorial as done and removes itself. Not needed any more: it removes itself
// when it starts (or wakes, for the kinds that say so).
//
// The closed-window subscription lasts until the request has finished, so
// closing the window while its mini-tutorial shows aborts it and announces
// WindowMiniTutorialAbortedEvent; the request is not completed then, and the
// next opening of the window asks again. Closed before the highlight started,
// the waiting request is dropped the same way.

#include <memory>
#include <string>
#include <vector>

#include "framework/events/IEvent.h"
#include "game/core/TutorAbortToken.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
}

namespace game {
struct WindowOpenedEvent;
struct WindowEvent;

// A window's mini-tutorial was cut short by the window closing.
struct WindowMiniTutorialAbortedEvent : framework::IEvent {
    HF_EVENT_BODY(WindowMiniTutorialAbortedEvent)
    explicit WindowMiniTutorialAbortedEvent(std::string id = {}) : windowId(std::move(id)) {}
    std::string windowId;
};
HF_TYPE(WindowMiniTutorialAbortedEvent, "Survival.Tutorial.WindowMiniTutorialAbortedEvent",
        HF_BASES(framework::IEvent), .module = "Game")
}  // namespace game

namespace game::hud {

class OpenWindowMiniTutorialExecutor : public platform::Behaviour {
    HF_TYPE_BODY(OpenWindowMiniTutorialExecutor)
public:
    static constexpr float kDelay = 0.1f;

    // Scene settings.
    bool ObsoleteMode = true;
    std::string WindowId;
    // The id the window closes with when it differs from the one it opens
    // with (the bag opens as "inventory" and closes by its window name).
    std::string ClosedWindowId;
    std::vector<platform::WeakRef<platform::RectTransform>> Targets;
    std::vector<TutorialBubbleArgs> Args;

    bool IsPending() const { return pending_; }
    bool HasAbortToken() const { return token_ != nullptr; }
    bool ListensForClose() const { return closeSubscribed_; }

protected:
    virtual bool NeedToShowTutorial() const = 0;
    virtual void CompleteTutorial() = 0;
    virtual void OnBeforeShow() {}
    // True: the start check runs when the component wakes, not when it starts.
    virtual bool ChecksOnWake() const { return false; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CheckAndSubscribe();
    void OnWindowOpened(const WindowOpenedEvent& opened);
    void OnWindowClosed(const WindowEvent& closed);
    ShowMiniTutorialEvent BuildRequest();
    void CreateAbortToken();
    void AbortTutorial();
    void ReleaseAbort();
    void Finish();

    std::shared_ptr<TutorAbortToken> token_;
    bool pending_ = false;
    bool openSubscribed_ = false;
    bool closeSubscribed_ = false;
    bool removed_ = false;
};
HF_TYPE(OpenWindowMiniTutorialExecutor, "Survival.Tutorial.OpenWindowMiniTutorialExecutor",
        HF_BASES(platform::Behaviour), .module = "Screens")
HF_RECORD(OpenWindowMiniTutorialExecutor, ObsoleteMode, WindowId, ClosedWindowId, Targets, Args)

}  // namespace game::hud
