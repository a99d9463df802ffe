/*
 * Turns each opening of one window into a highlight request on the event bus and follows that
 * request to its end. The check on wake or start either removes the component or subscribes it to
 * openings. A matching opening builds a request with a fresh abort token, and the request's
 * callbacks report back through a weak reference. The token and the close subscription are set up
 * together in CreateAbortToken and given up together in ReleaseAbort, whether the request
 * completed, was aborted or the component was destroyed.
 */
#include "screens/hud/tutorial/OpenWindowMiniTutorialExecutor.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"
#include "ui/windows/WindowEvents.h"

namespace game::hud {
namespace {
framework::EventManager* Bus() {
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}
}  // namespace

void OpenWindowMiniTutorialExecutor::Awake() {
    if (ChecksOnWake()) CheckAndSubscribe();
}

void OpenWindowMiniTutorialExecutor::Start() {
    if (!ChecksOnWake()) CheckAndSubscribe();
}

void OpenWindowMiniTutorialExecutor::CheckAndSubscribe() {
    if (!NeedToShowTutorial()) {
        // Set along with the Destroy call, so an event that still reaches the component before it
        // is gone is ignored.
        removed_ = true;
        platform::Destroy(*this);
        return;
    }
    if (framework::EventManager* bus = Bus(); bus && !openSubscribed_) {
        bus->Subscribe<WindowOpenedEvent>(this, &OpenWindowMiniTutorialExecutor::OnWindowOpened);
        openSubscribed_ = true;
    }
}

void OpenWindowMiniTutorialExecutor::OnDestroy() {
    if (framework::EventManager* bus = Bus(); bus && openSubscribed_)
        bus->Unsubscribe<WindowOpenedEvent>(this, &OpenWindowMiniTutorialExecutor::OnWindowOpened);
    openSubscribed_ = false;
    ReleaseAbort();
}

void OpenWindowMiniTutorialExecutor::OnWindowOpened(const WindowOpenedEvent& opened) {
    if (removed_ || opened.WindowId != WindowId) return;
    OnBeforeShow();
    ShowMiniTutorialEvent request = BuildRequest();
    if (framework::EventManager* bus = Bus()) bus->Publish(request);
}

ShowMiniTutorialEvent OpenWindowMiniTutorialExecutor::BuildRequest() {
    CreateAbortToken();
    pending_ = true;
    // The callbacks travel with the request and can outlive this component; the weak reference
    // then yields null and they do nothing.
    platform::WeakRef<OpenWindowMiniTutorialExecutor> self(this);
    auto started = [self] {
        if (OpenWindowMiniTutorialExecutor* executor = self.Get()) executor->pending_ = false;
    };
    auto completed = [self] {
        if (OpenWindowMiniTutorialExecutor* executor = self.Get()) executor->Finish();
    };
    ShowMiniTutorialEvent request(Targets, Args, started, completed, token_, ObsoleteMode, kDelay);
    request.requester = platform::WeakRef<platform::Object>(this);
    return request;
}

void OpenWindowMiniTutorialExecutor::Finish() {
    if (removed_) return;
    // Comes before CompleteTutorial and Destroy: a close event arriving from here on finds no
    // token, so a finished tutorial is not announced as aborted.
    ReleaseAbort();
    pending_ = false;
    removed_ = true;
    CompleteTutorial();
    platform::Destroy(*this);
}

// A new opening replaces an older token: the older request, if it still
// waits, can no longer be cut short by this window.
void OpenWindowMiniTutorialExecutor::CreateAbortToken() {
    if (framework::EventManager* bus = Bus(); bus && !closeSubscribed_) {
        bus->Subscribe<WindowEvent>(this, &OpenWindowMiniTutorialExecutor::OnWindowClosed);
        closeSubscribed_ = true;
    }
    token_ = std::make_shared<TutorAbortToken>();
    // Until the highlight controller takes the request over, a cancel only
    // marks the token, and the runner drops the waiting request: the window
    // closed before its highlight could show.
    token_->SetCancelHandler([] {});
}

void OpenWindowMiniTutorialExecutor::OnWindowClosed(const WindowEvent& closed) {
    if (closed.WindowId.empty()) return;
    const std::string& id = ClosedWindowId.empty() ? WindowId : ClosedWindowId;
    if (closed.WindowId == id) AbortTutorial();
}

void OpenWindowMiniTutorialExecutor::AbortTutorial() {
    // The local copy keeps the token alive through the cancel and the publish, even if a handler
    // reached from them resets token_.
    std::shared_ptr<TutorAbortToken> token = token_;
    // The abort is announced only when TryCancel succeeds; otherwise the token and the
    // subscription are released silently.
    if (token && token->TryCancel())
        if (framework::EventManager* bus = Bus()) bus->Publish(WindowMiniTutorialAbortedEvent(WindowId));
    ReleaseAbort();
}

void OpenWindowMiniTutorialExecutor::ReleaseAbort() {
    if (framework::EventManager* bus = Bus(); bus && closeSubscribed_)
        bus->Unsubscribe<WindowEvent>(this, &OpenWindowMiniTutorialExecutor::OnWindowClosed);
    closeSubscribed_ = false;
    token_.reset();
}

}  // namespace game::hud
