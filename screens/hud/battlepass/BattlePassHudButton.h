#pragma once
// The home HUD's battle pass button: it opens the battle pass window, is live
// (with its running-pass object shown) only while a pass runs, and shows the
// premium picture once premium is bought.

#include "game/progression/battlepass/BattlePassController.h"
#include "platform/assets/Sprite.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "screens/hud/NotificationView.h"

namespace game {
struct NotificationSetEvent;
}

namespace game::hud {

class BattlePassHudButton : public platform::Behaviour {
    HF_TYPE_BODY(BattlePassHudButton)
public:
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Image> icon;
    platform::Sprite* premiumSprite = nullptr;
    platform::Sprite* normalSprite = nullptr;
    platform::WeakRef<platform::GameObject> runningPass;
    // Shows the battle pass badge: rewards waiting to be collected.
    platform::WeakRef<NotificationView> badge;

    void OnBadge(const NotificationSetEvent& event);
    void Refresh();
    void Repaint();
    void SetController(BattlePassController* controller);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    BattlePassController* Controller() const;
    platform::WeakRef<BattlePassController> controller_;
    platform::WeakRef<BattlePassEntity> entity_;
    platform::Connection changed_;
    platform::Connection experience_;
    bool hearing_ = false;
};
HF_TYPE(BattlePassHudButton, "Survival.UI.BattlePass.BattlePassHudButton", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BattlePassHudButton, button, icon, premiumSprite, normalSprite, runningPass, badge)

}  // namespace game::hud
