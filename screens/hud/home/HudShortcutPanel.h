#pragma once
// The home HUD's panel of shortcuts: coins (two buttons), shop, crafting, bag,
// daily reward and mail; the mail shortcut shows only while the Next Day event
// runs. On the home or resources screen with a reward day to claim it opens
// the daily reward window by itself, except the first time such a day is seen
// ("isFirstOpenDailyReward" in the platform preferences marks that) and while
// the first-game home tutorial runs (its hints are modal and the window would
// cover them).

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game {
class DailyRewardController;
}

namespace game::hud {

class DailyRewardWindow;

class HudShortcutPanel : public platform::Behaviour {
    HF_TYPE_BODY(HudShortcutPanel)
public:
    static constexpr const char* kFirstOpenKey = "isFirstOpenDailyReward";
    static constexpr const char* kResourcesScene = "Resources";

    platform::WeakRef<platform::Button> coinsButton;
    platform::WeakRef<platform::Button> coinsButton2;
    platform::WeakRef<platform::Button> shopButton;
    platform::WeakRef<platform::Button> craftingButton;
    platform::WeakRef<platform::Button> inventoryButton;
    platform::WeakRef<platform::Button> unusedButton;
    platform::WeakRef<platform::Button> dailyRewardButton;
    platform::WeakRef<platform::Button> mailButton;
    platform::WeakRef<DailyRewardWindow> dailyRewardWindow;

    DailyRewardController* Controller() const;
    void SetController(DailyRewardController* controller) { override_ = controller; }

    void Awake() override;
    void OnEnable() override;

private:
    void OpenCoins();
    void OpenShop();
    void OpenCrafting();
    void OpenInventory();
    void OpenDailyReward();
    void OpenMail();
    DailyRewardController* override_ = nullptr;
};
HF_TYPE(HudShortcutPanel, "Survival.UI.Home.HudShortcutPanel", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(HudShortcutPanel, coinsButton, coinsButton2, shopButton, craftingButton, inventoryButton, unusedButton,
          dailyRewardButton, mailButton, dailyRewardWindow)

}  // namespace game::hud
