#pragma once
// Come-back notifications. Losing focus schedules one notification per kept
// row, Delay after the local time now, recording each planned time with its
// number (a second notification planned for the same instant is cancelled at
// once); regaining focus cancels the recorded ones, and a start cancels and
// dismisses any left from a run that ended in the background. The record is
// written to the store (and flushed) within each focus change, so a game
// killed in the background still finds it at the next start.

#include "framework/controllers/SceneController.h"
#include "game/core/IApplicationEventHandler.h"
#include "game/core/notifications/QuitNotificationModel.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LocalNotificationsController;

class QuitNotificationController : public framework::SceneController<QuitNotificationModel>,
                                   public IApplicationEventHandler {
    HF_TYPE_BODY(QuitNotificationController)
public:
    void Inject() override;
    void Initialize() override;

    void OnPause(bool) override {}
    void OnQuit() override {}
    void OnFocus(bool focus) override;

private:
    void ScheduleAll();
    void CancelAll();
    void Store();

    platform::WeakRef<LocalNotificationsController> notifications_;
};
HF_TYPE(QuitNotificationController, "Scripts.Notifications.QuitNotificationController",
        HF_BASES(framework::SceneController<QuitNotificationModel>, IApplicationEventHandler), .module = "Game")

}  // namespace game
