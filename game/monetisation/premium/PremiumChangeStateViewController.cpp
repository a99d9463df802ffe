/*
 * Listens to the premium account's Changed event between Subscribe and Unsubscribe and turns each
 * firing into Ended, Shown or nothing. The account comes from the controllers manager in Inject or
 * directly through UseAccount, and has to be set before Subscribe for the connection to be made.
 * The view model supplies the row for the granted days.
 */
#include "game/monetisation/premium/PremiumChangeStateViewController.h"

#include "framework/controllers/ControllersManager.h"
#include "game/monetisation/premium/PremiumAccountController.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

namespace game {

constexpr std::int32_t kMinutesPerDay = 1440;

void PremiumChangeStateViewController::Inject() {
    framework::SceneController<PremiumChangeStateViewModel>::Inject();
    if (framework::ControllersManager* controllers = GetControllersManager())
        UseAccount(controllers->Get<PremiumAccountController>());
}

void PremiumChangeStateViewController::UseAccount(PremiumAccountController* account) {
    // Drops the connection to the previous account. The new one is not connected here: its changes
    // are heard after the next Subscribe.
    changed_.Disconnect();
    account_ = account;
}

void PremiumChangeStateViewController::Subscribe() {
    framework::SceneController<PremiumChangeStateViewModel>::Subscribe();
    // The Connected check keeps a repeated Subscribe from adding a second connection.
    if (PremiumAccountController* account = account_.Get(); account && !changed_.Connected())
        changed_ = account->Changed.Connect([this] { OnPremiumChanged(); });
}

void PremiumChangeStateViewController::Unsubscribe() {
    changed_.Disconnect();
    framework::SceneController<PremiumChangeStateViewModel>::Unsubscribe();
}

void PremiumChangeStateViewController::OnDestroy() {
    changed_.Disconnect();
    framework::SceneController<PremiumChangeStateViewModel>::OnDestroy();
}

void PremiumChangeStateViewController::OnPremiumChanged() {
    const PremiumAccountController* account = account_.Get();
    if (!account) return;
    // An inactive premium is reported as ended whatever the last amount was, so the days are
    // worked out only for a running one.
    if (!account->IsPremiumActive()) {
        Ended.Invoke();
        return;
    }
    // Integer division drops the part of a day: 4320 minutes give 3 days, 1500 give 1 and 600 give
    // 0.
    const std::int32_t days = account->LastAmount() / kMinutesPerDay;
    const PremiumDaysViewConfig* row = GetModel() ? GetModel()->Find(days) : nullptr;
    // Premium granted in minutes (less than a day) has no days to announce.
    if (!row && days < 1) return;
    if (!row) {
        platform::Log::Error("[PremiumAccount] No premium days view is configured for " + std::to_string(days) + " days",
                             this);
        return;
    }
    Shown.Invoke(platform::Resources::Load<platform::Sprite>(row->Icon),
                 platform::LocalizationManager::GetTranslation(row->KeyLocalize));
}

} // namespace game
