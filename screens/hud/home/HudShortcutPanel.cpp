/*
 * Connects the shortcut buttons to the windows and controllers they open, and decides whether the
 * daily reward window opens unasked. Awake attaches the click handlers and sets the mail button's
 * visibility; OnEnable then runs a chain of checks, each of which can end it, before calling the
 * same OpenDailyReward the button uses. Each shortcut looks its target up when pressed and does
 * nothing if the target is absent.
 */
#include "screens/hud/home/HudShortcutPanel.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/core/GameCore.h"
#include "game/core/SceneNames.h"
#include "game/core/state/TutorialManager.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "game/monetisation/shop/ShopController.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "game/progression/nextday/NextDayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/actions/CraftHudButton.h"
#include "screens/hud/dailyreward/DailyRewardWindow.h"
#include "screens/hud/meta/CoreControllers.h"
#include "screens/hud/nextday/NextDayViews.h"
#include "screens/inventory/windows/InventoryWindow.h"
#include "ui/windows/UIWindow.h"

namespace game::hud {
namespace {
// A button left unset is skipped, so a layout may omit shortcuts.
void Wire(const platform::WeakRef<platform::Button>& button, HudShortcutPanel* panel, void (HudShortcutPanel::*method)()) {
    if (platform::Button* b = button.Get()) b->onClick.AddListener(platform::Delegate<void()>(panel, method));
}
}  // namespace

// A controller given through SetController wins over the registered one; the result may still be
// null.
DailyRewardController* HudShortcutPanel::Controller() const {
    return override_ ? override_ : CoreController<DailyRewardController>();
}

void HudShortcutPanel::Awake() {
    Wire(coinsButton, this, &HudShortcutPanel::OpenCoins);
    Wire(coinsButton2, this, &HudShortcutPanel::OpenCoins);
    Wire(shopButton, this, &HudShortcutPanel::OpenShop);
    Wire(craftingButton, this, &HudShortcutPanel::OpenCrafting);
    Wire(inventoryButton, this, &HudShortcutPanel::OpenInventory);
    Wire(dailyRewardButton, this, &HudShortcutPanel::OpenDailyReward);
    Wire(mailButton, this, &HudShortcutPanel::OpenMail);
    // The event's state is read only here, so the button does not follow a later change by itself.
    // With no manager it is hidden.
    if (platform::Button* mail = mailButton.Get()) {
        NextDayManager* nextDay = FindNextDayManager();
        mail->GetGameObject().SetActive(nextDay && nextDay->State().IsActive);
    }
    if (inventory::InventoryWindow* inventory = inventory::InventoryWindow::Instance()) inventory->Refresh();
}

void HudShortcutPanel::OnEnable() {
    DailyRewardController* controller = Controller();
    if (!controller) return;
    const std::string scene = controller->SceneName();
    // The scene and the claimable day are checked before the preference is touched, so enabling
    // the panel elsewhere, or with nothing to claim, does not use up the first time.
    if (scene != kResourcesScene && scene != SceneNames::HomeLocation) return;
    if (!controller->HasClaimableDay()) return;
    // A missing key reads as 0 and counts as the first time. This comes before the tutorial check,
    // so the first time can be spent during the tutorial; the next enabling after it is completed
    // may then open the window.
    if (platform::PlayerPrefs::GetInt(kFirstOpenKey, 0) != 1) {
        platform::PlayerPrefs::SetInt(kFirstOpenKey, 1);
        return;
    }
    // The first-game tutorial's hints are modal: the window would cover them.
    GameCore* core = GameCore::Instance();
    TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr;
    // With no core or no tutorial manager, nothing holds the window back.
    if (tutorial && !tutorial->IsHomeTutorialCompleted()) return;
    platform::Log::Info("[HudShortcutPanel] a reward day waits: the daily reward window opens", this);
    OpenDailyReward();
}

void HudShortcutPanel::OpenCoins() {
    if (ShopController* shop = ShopController::Instance()) shop->OpenShopAtCategory("Coins");
}

void HudShortcutPanel::OpenShop() {
    if (ShopController* shop = ShopController::Instance()) shop->OpenShop();
}

void HudShortcutPanel::OpenCrafting() {
    // The window is found by the name the craft button shares, so both must refer to the same
    // object name.
    if (platform::GameObject* window = platform::GameObject::Find(CraftHudButton::kWindowName))
        if (auto* ui = window->GetComponent<windows::UIWindow>()) ui->Show();
}

void HudShortcutPanel::OpenInventory() {
    GameManager* manager = GameManager::Instance();
    if (GameManagerInventoryController* inventory = manager ? manager->InventoryController() : nullptr)
        inventory->ShowInventoryWindows();
}

void HudShortcutPanel::OpenDailyReward() {
    if (DailyRewardWindow* window = dailyRewardWindow.Get()) window->Open();
}

void HudShortcutPanel::OpenMail() {
    // Nothing is opened directly here: the mailbox controller raises its change signal, and what
    // follows is up to its listeners.
    if (auto* mailbox = CoreController<MailBoxStateController>()) mailbox->RaiseChanged();
}

}  // namespace game::hud
