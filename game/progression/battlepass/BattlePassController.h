#pragma once
// The battle pass as the HUD asks it. Until a season ships no pass is active:
// the HUD button stays off and nothing is announced. A season handed in with
// Start becomes the active pass (the previous one is kept until the
// controller goes, so views that followed it may still let go of it).

#include <memory>
#include <vector>

#include "framework/controllers/ModellessController.h"
#include "game/progression/battlepass/BattlePassEntities.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BattlePassController : public framework::ModellessSceneController {
    HF_TYPE_BODY(BattlePassController)
public:
    BattlePassEntity* ActiveEntity() const { return active_; }
    BattlePassEntity& Start(std::unique_ptr<BattlePassEntity> season, platform::TimeSpan timeLeft);
    void Stop();

    // A reached level's reward not yet collected (premium ones only with premium).
    bool HasUncollectedRewards(const BattlePassEntity* entity) const;
    bool CanCollect(const BattlePassRewardEntity& reward) const;
    // Collects what can be collected of a level; the rewards collected.
    std::vector<BattlePassRewardEntity*> Collect(BattlePassLevelEntity& level);
    // Reaches a level of the active pass (its level event, then Changed).
    void Reach(BattlePassLevelEntity& level);
    // Zero without a pass.
    platform::TimeSpan GetTimeLeft() const;
    void SetTimeLeft(platform::TimeSpan timeLeft);
    // Asks for the battle pass window.
    void NotifyOpened() { Opened.Invoke(); }

    platform::Event<> Changed;
    platform::Event<> Opened;

private:
    std::vector<std::unique_ptr<BattlePassEntity>> seasons_;
    BattlePassEntity* active_ = nullptr;
    platform::TimeSpan timeLeft_;
};
HF_TYPE(BattlePassController, "Survival.BattlePass.BattlePassController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game
