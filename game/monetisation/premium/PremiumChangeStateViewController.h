#pragma once
// Tells the premium views what each change of the premium account means:
// ended, or the icon and text of the number of whole days just granted (the
// last grant's minutes / 1440, toward zero). A grant of less than a day
// without a row of 0 days is not announced; other days without a row are an
// error naming them, and nothing is shown.

#include <cstdint>
#include <string>

#include "framework/controllers/SceneController.h"
#include "game/monetisation/premium/PremiumChangeStateViewModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Sprite;
}

namespace game {

class PremiumAccountController;

class PremiumChangeStateViewController : public framework::SceneController<PremiumChangeStateViewModel> {
    HF_TYPE_BODY(PremiumChangeStateViewController)
public:
    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

    void UseAccount(PremiumAccountController* account);
    void OnPremiumChanged();

    // The icon (null when no sprite has the row's name) and the translated text.
    platform::Event<platform::Sprite*, const std::string&> Shown{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> Ended{platform::EventErrorPolicy::LogAndContinue};

private:
    platform::WeakRef<PremiumAccountController> account_;
    platform::Connection changed_;
};
HF_TYPE(PremiumChangeStateViewController, "Scripts.Shop.Premium.PremiumChangeStateViewController",
        HF_BASES(framework::SceneController<PremiumChangeStateViewModel>), .module = "Game")

} // namespace game
