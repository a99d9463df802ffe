/*
 * Fills and shows the purchase-successful window, and ties its two buttons to Hide for as long as
 * it is subscribed. Bind does both the adding and the removing, and listening_ keeps the two in
 * balance.
 */
#include "screens/shop/SuccessPurchaserView.h"

#include "framework/controllers/ControllersManager.h"
#include "game/GameBootstrap.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"

namespace game::shop {

// Each step may be missing, for instance before the bootstrap exists, so callers must be ready for
// null.
MailBoxStateController* SuccessPurchaserView::MailBoxState() const {
    GameBootstrap* startup = GameBootstrap::Instance();
    framework::ControllersManager* controllers = startup ? startup->GetControllersManager() : nullptr;
    return controllers ? controllers->Get<MailBoxStateController>() : nullptr;
}

// The reward id is ignored: the texts are fixed, and only showItems changes what is seen.
void SuccessPurchaserView::Show(const std::string& /*rewardId*/, bool showItems) {
    SetActive(true);
    if (platform::Localize* text = title.Get()) text->SetTerm(kTitleTerm);
    if (platform::Localize* text = description.Get()) text->SetTerm(kDescriptionTerm);
    for (const auto& slot : itemObjects)
        if (platform::GameObject* object = slot.Get()) object->SetActive(showItems);
}

void SuccessPurchaserView::Bind(bool listen) {
    // Repeated calls change nothing; otherwise a second Subscribe would add Hide to each button
    // twice.
    if (listen == listening_) return;
    for (platform::Button* button : {confirmButton.Get(), closeButton.Get()}) {
        if (!button) continue;
        if (listen)
            button->onClick.AddListener({this, &SuccessPurchaserView::Hide});
        else
            button->onClick.RemoveListener({this, &SuccessPurchaserView::Hide});
    }
    listening_ = listen;
}

void SuccessPurchaserView::Subscribe() {
    PurchaserView::Subscribe();
    Bind(true);
}

void SuccessPurchaserView::Unsubscribe() {
    Bind(false);
    PurchaserView::Unsubscribe();
}

}  // namespace game::shop
