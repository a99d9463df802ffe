#include "screens/hud/battlepass/BattlePassViewBases.h"

#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {

BattlePassController* BattlePassLevelListView::Controller() const {
    if (BattlePassController* set = controller_.Get()) return set;
    return CoreController<BattlePassController>();
}

void BattlePassLevelListView::SetController(BattlePassController* controller) {
    const bool listening = changed_.Connected();
    if (listening) OnDisable();
    controller_ = platform::WeakRef<BattlePassController>(controller);
    if (listening || IsActiveAndEnabled()) OnEnable();
}

void BattlePassLevelListView::OnEnable() {
    BattlePassController* controller = Controller();
    if (!controller) return;
    changed_ = controller->Changed.Connect([this] { Changed(); });
    entity_ = platform::WeakRef<BattlePassEntity>(controller->Current());
    Subscribed();
    UpdateHandler();
}

void BattlePassLevelListView::OnDisable() {
    changed_.Disconnect();
    Unsubscribed();
}

void BattlePassLevelListView::Changed() {
    if (BattlePassController* controller = Controller())
        entity_ = platform::WeakRef<BattlePassEntity>(controller->Current());
    UpdateHandler();
}

void BattlePassRewardView::SetReward(BattlePassRewardEntity* reward) {
    BattlePassRewardEntity* previous = reward_.Get();
    reward_ = platform::WeakRef<BattlePassRewardEntity>(reward);
    InitializeHandler(previous, reward);
}

}  // namespace game::hud
