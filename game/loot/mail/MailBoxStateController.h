#pragma once
// Opens and closes the mailbox window; keeps no open flag of its own (the
// window follows the two events). The window closes whenever the shop opens.
//
// RaiseChanged is for senders that have just mailed something: the window
// shows and refreshes, and the Mail badge is published again.

#include "framework/controllers/ModellessController.h"
#include "game/locations/hud/ILocationMailbox.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MailController;
struct WindowOpenedEvent;

class MailBoxStateController : public framework::ModellessSceneController, public ILocationMailbox {
    HF_TYPE_BODY(MailBoxStateController)
public:
    static constexpr const char* kStoreWindowId = "store";

    void OpenMailBox() { OnMailBoxOpen.Invoke(); }
    void OpenMailbox() override { OpenMailBox(); }
    void CloseMailBox() { OnMailBoxClose.Invoke(); }
    void RaiseChanged();

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

    platform::Event<> OnMailBoxOpen{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> OnMailBoxClose{platform::EventErrorPolicy::LogAndContinue};

private:
    void OnWindowOpened(const WindowOpenedEvent& opened);

    platform::WeakRef<MailController> mail_;
    bool subscribed_ = false;
};
HF_TYPE(MailBoxStateController, "Scripts.Mail.Controller.MailBoxStateController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
