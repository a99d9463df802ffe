#pragma once
// The bases of the battle pass window's widgets. A list view follows the
// controller's active pass, runs UpdateHandler whenever the pass changes and
// hears CollectResult with the rewards of a collect; a reward view follows one
// reward and hears when it is given another.

#include <vector>

#include "game/progression/battlepass/BattlePassController.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::hud {

class ICollectResultReceiver {
public:
    virtual ~ICollectResultReceiver() = default;
    virtual void CollectResult(const std::vector<BattlePassRewardEntity*>& rewards) = 0;
};

class BattlePassLevelListView : public platform::Behaviour, public ICollectResultReceiver {
    HF_TYPE_BODY(BattlePassLevelListView)
public:
    BattlePassController* Controller() const;
    BattlePassEntity* Entity() const { return entity_.Get(); }
    // Tests and owners may hand the controller in; the registered one otherwise.
    void SetController(BattlePassController* controller);

    virtual void UpdateHandler() {}
    void CollectResult(const std::vector<BattlePassRewardEntity*>&) override {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Subscribed() {}
    virtual void Unsubscribed() {}

private:
    void Changed();
    platform::WeakRef<BattlePassController> controller_;
    platform::WeakRef<BattlePassEntity> entity_;
    platform::Connection changed_;
};
HF_TYPE(BattlePassLevelListView, "Survival.UI.BattlePass.BattlePassLevelListView", HF_BASES(platform::Behaviour),
        .module = "Game", .creatable = false)

class BattlePassRewardView : public BattlePassLevelListView {
    HF_TYPE_BODY(BattlePassRewardView)
public:
    BattlePassRewardEntity* Reward() const { return reward_.Get(); }
    void SetReward(BattlePassRewardEntity* reward);

protected:
    virtual void InitializeHandler(BattlePassRewardEntity* /*previous*/, BattlePassRewardEntity* /*next*/) {}

private:
    platform::WeakRef<BattlePassRewardEntity> reward_;
};
HF_TYPE(BattlePassRewardView, "Survival.UI.BattlePass.BattlePassRewardView", HF_BASES(BattlePassLevelListView),
        .module = "Game", .creatable = false)

}  // namespace game::hud
