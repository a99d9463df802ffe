/*
 * Opens the mailbox on a click and paints a badge with a count that comes first from the mail
 * controller and later from bus events.
 */
#include "screens/mail/MailButtonView.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/NotificationSetEvent.h"
#include "platform/ui/widgets/Button.h"

namespace game::mail {

void MailButtonView::ListControllerHandlers(framework::ControllerHandlerList& list) {
    list.Add<MailBoxStateController>(*this);
    list.Add<MailController>(*this);
}

void MailButtonView::Initialize() {
    framework::UIPanel::Initialize();
    Subscribe();
}

void MailButtonView::Subscribe() {
    framework::UIPanel::Subscribe();
    // The button and the bus are guarded separately, so a call that finds just one of them
    // registers that one and a later call can add the other.
    if (platform::Button* clicked = button.Get(); clicked && !clicking_) {
        clicked->onClick.AddListener({this, &MailButtonView::Click});
        clicking_ = true;
    }
    GameCore* core = GameCore::Instance();
    framework::EventManager* bus = core ? core->Bus() : nullptr;
    if (bus && !bus_) {
        bus->Subscribe<NotificationSetEvent>(this, &MailButtonView::OnBadge);
        // Kept so that Unsubscribe addresses the bus that was subscribed to, without asking
        // GameCore again.
        bus_ = bus;
    }
    // Without this first read the badge would keep its old number until the next Mail event.
    if (MailController* mail = framework::IControllerHandler<MailController>::GetController(); mail && mail->GetModel())
        if (hud::NotificationView* view = badge.Get()) view->Repaint(mail->LiveCount());
}

void MailButtonView::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (platform::Button* clicked = button.Get(); clicked && clicking_)
        clicked->onClick.RemoveListener({this, &MailButtonView::Click});
    clicking_ = false;
    if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<NotificationSetEvent>(this, &MailButtonView::OnBadge);
    bus_ = nullptr;
}

// If Unsubscribe has already run, the cleared flag and bus_ leave no handler to remove twice.
void MailButtonView::OnDestroy() { Unsubscribe(); }

void MailButtonView::Click() {
    if (MailBoxStateController* state = framework::IControllerHandler<MailBoxStateController>::GetController())
        state->OpenMailBox();
}

void MailButtonView::OnBadge(const NotificationSetEvent& event) {
    // The event type is shared by several notifications, and the others must not overwrite the
    // mail count.
    if (event.Type != NotificationType::Mail) return;
    if (hud::NotificationView* view = badge.Get()) view->Repaint(event.Value);
}

}  // namespace game::mail
