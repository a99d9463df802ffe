#pragma once
// The HUD's mail button: a click opens the mailbox; its badge shows the
// number of live gifts, read when it shows and then from the Mail badge.

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "game/loot/mail/MailController.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/NotificationView.h"

namespace platform {
class Button;
}
namespace framework {
class EventManager;
}

namespace game {
struct NotificationSetEvent;
}

namespace game::mail {

class MailButtonView : public framework::UIPanel,
                       public framework::IControllerHandler<MailBoxStateController>,
                       public framework::IControllerHandler<MailController> {
    HF_TYPE_BODY(MailButtonView)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    void Click();
    void OnBadge(const NotificationSetEvent& badge);

    platform::WeakRef<platform::Button> button;
    platform::WeakRef<hud::NotificationView> badge;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    platform::WeakRef<framework::EventManager> bus_;
    bool clicking_ = false;
};
HF_TYPE(MailButtonView, "Scripts.Mail.View.MailButtonView", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(MailButtonView, framework::UIPanel, button, badge)

}  // namespace game::mail
