#pragma once
// The popup after a battle pass collect: what was collected, what is still
// open, the title with the reward's name when exactly one came, the premium
// upsell while premium is not bought, and buttons to close, to open the mail
// or to see the premium offer.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/battlepass/BattlePassViewBases.h"
#include "game/monetisation/shop/ui/RewardsUIElement.h"

namespace game::hud {

class RewardResultScreen : public BattlePassEntityView, public ICollectResultReceiver {
    HF_TYPE_BODY(RewardResultScreen)
public:
    platform::WeakRef<platform::GameObject> root;
    platform::WeakRef<platform::GameObject> premiumUpsell;
    platform::WeakRef<RewardsUIElement> collectedPanel;
    platform::WeakRef<RewardsUIElement> openPanel;
    // Its text's "{0}" takes the one reward's name.
    platform::WeakRef<platform::Text> title;
    std::string titleTerm = "BattlePass/Reward_Title";
    platform::WeakRef<platform::GameObject> premiumOffer;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Button> toMailButton;
    platform::WeakRef<platform::Button> premiumButton;

    void CollectResult(const std::vector<BattlePassRewardEntity*>& rewards) override;
    void Init(const std::vector<BattlePassRewardEntity*>& rewards);
    void Awake() override;

private:
    void Hide();
};
HF_TYPE(RewardResultScreen, "Survival.UI.BattlePass.RewardResultScreen", HF_BASES(BattlePassEntityView),
        .module = "Game")
HF_RECORD(RewardResultScreen, root, premiumUpsell, collectedPanel, openPanel, title, titleTerm, premiumOffer,
          closeButton, toMailButton, premiumButton)

}  // namespace game::hud
