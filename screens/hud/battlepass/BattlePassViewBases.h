#pragma once
// The bases of the battle pass window's widgets, one per kind of entity they
// show: a season, a level, a reward. Each binds to one entity with Initialize:
// binding the entity already shown does nothing; otherwise the view leaves the
// old entity's Changed, runs InitializeHandler with the old and the new one,
// binds its child views (set in the scene) to the same entity, and follows the
// new one's Changed with UpdateHandler. The season and level bases redraw once
// after binding; the reward base waits for a change or for being enabled.
//
// A season view follows the controller's running season while it is enabled
// and redraws on every controller change. Its CollectAllRewards collects what
// the season has ready and hands the result to the nearest receiver above it.

#include <vector>

#include "game/progression/battlepass/BattlePassController.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::hud {

// Hears what a collect below it paid; the sequence lives for the call only.
class ICollectResultReceiver {
public:
    virtual ~ICollectResultReceiver() = default;
    virtual void CollectResult(const std::vector<BattlePassRewardEntity*>& rewards) = 0;
};

// Hands a collect's result to the nearest receiver on the object or above it.
// Without one the rewards are paid all the same; the miss is logged so the
// scene can be mended.
void HandCollectResult(const platform::Component& from, const std::vector<BattlePassRewardEntity*>& rewards);

class BattlePassEntityView : public platform::Behaviour {
    HF_TYPE_BODY(BattlePassEntityView)
public:
    std::vector<platform::WeakRef<BattlePassEntityView>> children;

    BattlePassController* Controller() const;
    BattlePassEntity* Entity() const { return entity_.Get(); }
    // Tests and owners may hand the controller in; the registered one otherwise.
    void SetController(BattlePassController* controller);

    void Initialize(BattlePassEntity* entity);
    virtual void UpdateHandler() {}
    // Collects every reward of the bound season that can be collected.
    void CollectAllRewards();

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void InitializeHandler(BattlePassEntity* /*previous*/, BattlePassEntity* /*next*/) {}
    virtual void Subscribed() {}
    virtual void Unsubscribed() {}

private:
    void ControllerChanged();
    platform::WeakRef<BattlePassController> controller_;
    platform::WeakRef<BattlePassEntity> entity_;
    platform::Connection changed_;
    platform::Connection entityChanged_;
};
HF_TYPE(BattlePassEntityView, "Survival.UI.BattlePass.BattlePassEntityView", HF_BASES(platform::Behaviour),
        .module = "Game", .creatable = false)
HF_RECORD(BattlePassEntityView, children)

class BattlePassLevelView : public platform::Behaviour {
    HF_TYPE_BODY(BattlePassLevelView)
public:
    std::vector<platform::WeakRef<BattlePassLevelView>> children;

    BattlePassController* Controller() const;
    BattlePassLevelEntity* Level() const { return level_.Get(); }
    void SetController(BattlePassController* controller) { controller_ = platform::WeakRef<BattlePassController>(controller); }

    void Initialize(BattlePassLevelEntity* level);
    virtual void UpdateHandler() {}

protected:
    virtual void InitializeHandler(BattlePassLevelEntity* /*previous*/, BattlePassLevelEntity* /*next*/) {}

private:
    platform::WeakRef<BattlePassController> controller_;
    platform::WeakRef<BattlePassLevelEntity> level_;
    platform::Connection levelChanged_;
};
HF_TYPE(BattlePassLevelView, "Survival.UI.BattlePass.BattlePassLevelView", HF_BASES(platform::Behaviour),
        .module = "Game", .creatable = false)
HF_RECORD(BattlePassLevelView, children)

class BattlePassRewardView : public BattlePassEntityView {
    HF_TYPE_BODY(BattlePassRewardView)
public:
    std::vector<platform::WeakRef<BattlePassRewardView>> rewardChildren;

    BattlePassRewardEntity* Reward() const { return reward_.Get(); }
    void Initialize(BattlePassRewardEntity* reward);
    using BattlePassEntityView::Initialize;
    // Tells the parents that joined Refreshed; derived views call it first.
    void UpdateHandler() override { Refreshed.Invoke(); }

    platform::Event<> Refreshed;

protected:
    virtual void InitializeHandler(BattlePassRewardEntity* /*previous*/, BattlePassRewardEntity* /*next*/) {}
    using BattlePassEntityView::InitializeHandler;

private:
    platform::WeakRef<BattlePassRewardEntity> reward_;
    platform::Connection rewardChanged_;
};
HF_TYPE(BattlePassRewardView, "Survival.UI.BattlePass.BattlePassRewardView", HF_BASES(BattlePassEntityView),
        .module = "Game", .creatable = false)
HF_RECORD_DERIVED(BattlePassRewardView, BattlePassEntityView, rewardChildren)

}  // namespace game::hud
