/*
 * Keeps a reward's collect button and count label in step with the bound reward: UpdateHandler
 * follows its changes, and a button press goes through Collect to the result receiver.
 */
#include "screens/hud/battlepass/BattlePassRewardWidgets.h"

#include <string>
#include <vector>

namespace game::hud {

void BattlePassRewardCollectView::Awake() {
    if (platform::Button* press = button.Get()) press->onClick.AddListener(platform::Delegate<void()>(this, &BattlePassRewardCollectView::Collect));
}

void BattlePassRewardCollectView::UpdateHandler() {
    BattlePassRewardView::UpdateHandler();
    const BattlePassRewardEntity* reward = Reward();
    const BattlePassController* controller = Controller();
    const bool live = reward && !reward->IsRewarded() && controller && controller->CanCollect(*reward);
    if (platform::Button* press = button.Get()) press->SetInteractable(live);
}

void BattlePassRewardCollectView::Collect() {
    BattlePassRewardEntity* reward = Reward();
    BattlePassController* controller = Controller();
    if (!reward || reward->IsRewarded() || !controller) return;
    // The controller has the last word: a refusal ends here, so the receiver hears just of rewards
    // that were collected.
    if (!controller->Collect(*reward)) return;
    HandCollectResult(*this, std::vector<BattlePassRewardEntity*>{reward});
}

void BattlePassRewardCountView::InitializeHandler(BattlePassRewardEntity*, BattlePassRewardEntity* next) {
    // The base's Initialize does not call UpdateHandler, so the first count is written here; an
    // unbound label keeps its old text.
    if (next) UpdateHandler();
}

void BattlePassRewardCountView::UpdateHandler() {
    BattlePassRewardView::UpdateHandler();
    const BattlePassRewardEntity* reward = Reward();
    if (!reward) return;
    if (platform::LocalizationParamsManager* text = label.Get())
        text->SetParameterValue(kCountParameter, std::to_string(reward->Config().Count));
}

}  // namespace game::hud
