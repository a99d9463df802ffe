#pragma once
// The widgets of one battle pass reward: the collect button of its cell and
// the count label.

#include "platform/codec/Record.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/battlepass/BattlePassViewBases.h"

namespace game::hud {

// The button is live while the bound reward can be collected; a press collects
// it and hands just that reward to the nearest result receiver above.
class BattlePassRewardCollectView : public BattlePassRewardView {
    HF_TYPE_BODY(BattlePassRewardCollectView)
public:
    platform::WeakRef<platform::Button> button;

    void UpdateHandler() override;
    void Collect();
    void Awake() override;
};
HF_TYPE(BattlePassRewardCollectView, "Survival.UI.BattlePass.BattlePassRewardCollectView",
        HF_BASES(BattlePassRewardView), .module = "Game")
HF_RECORD_DERIVED(BattlePassRewardCollectView, BattlePassRewardView, button)

class BattlePassRewardCountView : public BattlePassRewardView {
    HF_TYPE_BODY(BattlePassRewardCountView)
public:
    static constexpr const char* kCountParameter = "Count";
    platform::WeakRef<platform::LocalizationParamsManager> label;

    void UpdateHandler() override;

protected:
    void InitializeHandler(BattlePassRewardEntity* previous, BattlePassRewardEntity* next) override;
};
HF_TYPE(BattlePassRewardCountView, "Survival.UI.BattlePass.BattlePassRewardCountView",
        HF_BASES(BattlePassRewardView), .module = "Game")
HF_RECORD_DERIVED(BattlePassRewardCountView, BattlePassRewardView, label)

}  // namespace game::hud
