#include "game/loot/mail/MailBoxStateController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/loot/mail/MailController.h"
#include "ui/windows/WindowEvents.h"

namespace game {

void MailBoxStateController::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager())
        if (const auto found = controllers->GetAll<MailController>(); !found.empty()) mail_ = found.front();
}

void MailBoxStateController::Subscribe() {
    ILocationMailbox::Serve(this);
    framework::EventManager* bus = GetEventManager();
    if (!bus || subscribed_) return;
    bus->Subscribe<WindowOpenedEvent>(this, &MailBoxStateController::OnWindowOpened);
    subscribed_ = true;
}

void MailBoxStateController::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager(); bus && subscribed_)
        bus->Unsubscribe<WindowOpenedEvent>(this, &MailBoxStateController::OnWindowOpened);
    subscribed_ = false;
}

void MailBoxStateController::RaiseChanged() {
    OpenMailBox();
    if (MailController* mail = mail_.Get()) mail->PublishBadge();
}

void MailBoxStateController::OnWindowOpened(const WindowOpenedEvent& opened) {
    if (opened.WindowId == kStoreWindowId) CloseMailBox();
}

} // namespace game
