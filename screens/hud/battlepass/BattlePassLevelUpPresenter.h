#pragma once
// Turns the active battle pass's level events into notices for the HUD: an
// experience gain is "+{0}" with the amount, reaching a level is the level-up
// text. It also keeps the battle pass button's badge: 1 while rewards wait to
// be collected, else 0. A switch of the active pass moves the handlers to the
// new pass's levels.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/controllers/ModellessController.h"
#include "game/progression/battlepass/BattlePassController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::hud {

class BattlePassLevelUpPresenter : public framework::ModellessSceneController {
    HF_TYPE_BODY(BattlePassLevelUpPresenter)
public:
    static constexpr const char* kGainTerm = "+{0}";
    static constexpr const char* kLevelUpTerm = "BattlePass/Levelup";

    void Inject() override;
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

    void PublishBadge();
    BattlePassEntity* Followed() const { return followed_.Get(); }

    platform::Event<std::int32_t, std::string> NoticeRequested;

private:
    void OnChanged();
    void FollowActive();
    BattlePassController* Controller() const { return battlePass_.Get(); }

    platform::WeakRef<BattlePassController> battlePass_;
    platform::WeakRef<BattlePassEntity> followed_;
    platform::Connection changed_;
    std::vector<platform::Connection> levels_;
};
HF_TYPE(BattlePassLevelUpPresenter, "Survival.UI.BattlePass.BattlePassLevelUpPresenter",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game::hud
