#include "game/monetisation/compensation/CompensationView.h"

#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"

namespace game {

void CompensationView::Initialize() {
    UIContainer::Initialize();
    const CompensationController* controller = IControllerHandler<CompensationController>::GetController();
    SetActive(controller != nullptr && !controller->IsCompensated());
}

void CompensationView::Subscribe() {
    UIContainer::Subscribe();
    if (platform::Button* button = claimButton.Get()) button->onClick.AddListener({this, &CompensationView::Claim});
    if (const CompensationController* controller = IControllerHandler<CompensationController>::GetController())
        if (platform::Localize* name = rewardName.Get()) name->SetTerm(controller->GetCompensationReward().NameKey);
}

void CompensationView::Unsubscribe() {
    UIContainer::Unsubscribe();
    if (platform::Button* button = claimButton.Get()) button->onClick.RemoveListener({this, &CompensationView::Claim});
}

void CompensationView::Claim() {
    if (CompensationController* controller = IControllerHandler<CompensationController>::GetController())
        controller->Compensate();
    SetActive(false);
    if (MailBoxStateController* mail = IControllerHandler<MailBoxStateController>::GetController()) mail->RaiseChanged();
}

}  // namespace game
