#pragma once
// The compensation offer on the home HUD: shown only while a compensation
// controller is bound and the reward is not yet claimed. Its button claims
// the reward, hides the view and tells the mail box state that the mailbox
// changed, so the mail badges refresh. The reward's name term labels it.

#include "framework/views/UIContainer.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "game/monetisation/compensation/CompensationController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Localize;
}

namespace game {

class CompensationView : public framework::UIContainer,
                         public framework::IControllerHandler<CompensationController>,
                         public framework::IControllerHandler<MailBoxStateController> {
    HF_TYPE_BODY(CompensationView)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIContainer::ListControllerHandlers(list);
        list.Add<CompensationController>(*this);
        list.Add<MailBoxStateController>(*this);
    }

    platform::WeakRef<platform::Button> claimButton;
    platform::WeakRef<platform::Localize> rewardName;

    void Claim();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
};
HF_TYPE(CompensationView, "Scripts.Compensation.CompensationView", HF_BASES(framework::UIContainer), .module = "Game")
HF_RECORD_DERIVED(CompensationView, framework::UIContainer, claimButton, rewardName)

}  // namespace game
