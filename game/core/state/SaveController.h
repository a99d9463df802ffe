#pragma once
// Turns application events into save points. On pause, on quit and on loss of
// focus it publishes SaveRequestedEvent and answers it: BeforeSaveEvent (the
// savers write their pending state), then every framework model's saved data,
// the PrefsStore snapshot among them, and then the platform store is flushed to
// disk, so a process killed right after a save point keeps that save.
//
// On pause and loss of focus: at most one save point per engine frame, none in
// the frame it was initialised in, and none while an advertisement request is
// open; a save refused for an open request is made when the last open request
// finishes. A request that stays open for more than maxAdRequestSeconds (real
// time; scene field, 120 by default) holds saving no longer: its finish may never
// come, and a save pending behind it is made in the next frame's update. A quit
// always saves: it is the last chance to. A failing saver (see
// BeforeSaveHandler) or model is logged, the others are still written, and the
// store is still flushed.
//
// Its type carries the largest dispatch order, so the ApplicationEventHub
// notifies it after every other handler.

#include <climits>
#include <cstdint>
#include <optional>

#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"
#include "game/core/IApplicationEventHandler.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct SaveRequestedEvent;

class SaveController : public framework::SceneController<framework::EmptyModel>, public IApplicationEventHandler {
    HF_TYPE_BODY(SaveController)
public:
    void Initialize() override;
    void Update() override;
    void Subscribe() override;
    void Unsubscribe() override;

    void OnPause(bool pauseStatus) override;
    void OnQuit() override;
    void OnFocus(bool focus) override;

    // The advertisement layer reports each request's start and finish. More
    // finishes than starts are ignored (the count never goes below zero). While
    // subscribed, the advertisement manager's request events (when the
    // services have one) arrive here.
    void OnAdRequestStarted();
    void OnAdRequestFinished();

    bool SavePending() const { return savePending_; }
    int OpenAdRequests() const { return openAdRequests_; }

    // Scene field: how long, in seconds of real time, open advertisement
    // requests may hold the save points.
    float maxAdRequestSeconds = 120.0f;

private:
    void RequestSave();
    // True (after logging it) when the open requests have held saving too long;
    // they are then forgotten, and their late finishes ignored.
    bool AdRequestsExpired();
    void OnSaveRequested(const SaveRequestedEvent& event);

    platform::Connection adRequestStarted_;
    platform::Connection adRequestFinished_;
    std::optional<int> lastSaveFrame_;
    std::int32_t openAdRequests_ = 0;
    double adRequestsOpenedAt_ = 0;  // real time at which the open requests began
    bool savePending_ = false;
};

HF_TYPE(SaveController, "Survival.CoreLogic.SaveController",
        HF_BASES(framework::SceneController<framework::EmptyModel>, IApplicationEventHandler), .module = "Game",
        .eventOrder = INT_MAX)
HF_RECORD(SaveController, maxAdRequestSeconds)

} // namespace game
