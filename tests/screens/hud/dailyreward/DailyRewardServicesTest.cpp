// What the other parts of the game call on the daily reward, next day and
// battle pass, line by line, against the type that serves it: each operation
// is checked to exist with the arguments its callers pass (a compile-time
// table), and each scene component or bus event among the serving types is
// checked to be registered in the shipped game, so content can place it and a
// name finds it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameBootstrap.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/core/GameCore.h"
#include "game/core/RandomSelectUtils.h"
#include "game/core/Weighted.h"
#include "game/core/events/IItemAmount.h"
#include "game/core/events/RewardEvents.h"
#include "game/monetisation/placements/PlacementRecords.h"
#include "game/progression/battlepass/BattlePassController.h"
#include "game/progression/battlepass/BattlePassEntities.h"
#include "game/progression/battlepass/BattlePassMonsterController.h"
#include "game/progression/chesthunting/ChestHuntingData.h"
#include "game/progression/chesthunting/ChestHuntingManager.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "game/progression/dailyreward/DailyRewardEvents.h"
#include "game/progression/nextday/NextDayController.h"
#include "game/progression/nextday/NextDayData.h"
#include "game/progression/nextday/NextDayManager.h"
#include "game/progression/rewards/ActionRelayController.h"
#include "platform/engine/ComponentRegistry.h"
#include "screens/hud/battlepass/BattlePassRewardStateCell.h"
#include "screens/hud/battlepass/BattlePassViewBases.h"
#include "screens/hud/battlepass/BattlePassWindowViews.h"
#include "screens/hud/dailyreward/DailyRewardDayCell.h"
#include "screens/hud/dailyreward/RewardDayPopup.h"
#include "tests/game/ServingTypes.h"
#include "tests/game/ShippedHome.h"

namespace dailyrewardservices {
namespace {

using namespace game;

// The hooks a view overrides, reached as a derived view reaches them.
struct ViewHooks : hud::BattlePassEntityView {
    using BattlePassEntityView::InitializeHandler;
    using BattlePassEntityView::UpdateHandler;
};

// Each line's operation with its callers' arguments; a missing one stops the build here.
#define HF_SERVES(T, call) static_assert(requires(T& it) { call; })
// The battle pass: levels and experience granted from outside, the window's reads.
HF_SERVES(BattlePassController, it.AddLevels(1));
HF_SERVES(BattlePassController, it.AddExperience(1));
HF_SERVES(BattlePassController, it.SetActivePremium());
HF_SERVES(BattlePassController, it.Changed);
HF_SERVES(BattlePassController, it.Current());
HF_SERVES(BattlePassController, it.CountCollectable(static_cast<const BattlePassEntity*>(nullptr)) > 0);
HF_SERVES(BattlePassController, it.NotifyOpened());
HF_SERVES(BattlePassController, it.CanCollect(std::declval<const BattlePassRewardEntity&>()));
HF_SERVES(BattlePassController, it.GetTimeLeft());
HF_SERVES(BattlePassEntity, it.Name());
HF_SERVES(BattlePassEntity, it.Levels());
HF_SERVES(BattlePassEntity, it.IsPremium());
HF_SERVES(BattlePassEntity, it.Changed);
HF_SERVES(BattlePassLevelEntity, it.ExperienceGained);
HF_SERVES(BattlePassLevelEntity, it.ReachedUpdated);
HF_SERVES(BattlePassLevelEntity, it.IsReached());
HF_SERVES(BattlePassLevelEntity, it.AllRewards());
HF_SERVES(BattlePassRewardEntity, it.IsRewarded());
HF_SERVES(BattlePassRewardEntity, it.RewardItem());
HF_SERVES(BattlePassRewardEntity, it.Config().Count);
HF_SERVES(BattlePassRewardEntity, it.Config().IsPremiumItem);
HF_SERVES(BattlePassRewardEntity, it.Config().BattlePassName);
HF_SERVES(BattlePassRewardEntity, it.Config().Level);
HF_SERVES(BattlePassRewardEntity, it.Changed);
HF_SERVES(hud::BattlePassEntityView, it.Controller());
HF_SERVES(hud::BattlePassEntityView, it.Entity());
HF_SERVES(ViewHooks, it.UpdateHandler());
HF_SERVES(ViewHooks, it.InitializeHandler(nullptr, nullptr));
HF_SERVES(hud::ICollectResultReceiver, it.CollectResult(std::vector<BattlePassRewardEntity*>{}));
// Kills: the monster table's listener hears the static death event.
HF_SERVES(MeleeEnemyAI, MeleeEnemyAI::OnDead());
HF_SERVES(BattlePassMonsterController, it.Subscribe());
// Next day.
HF_SERVES(NextDayController, it.OnNextDayItemAdded);
HF_SERVES(NextDayController, it.TryShowReward());
HF_SERVES(NextDayController, it.ClaimReward(1));
HF_SERVES(NextDayManager, it.State().IsActive);
HF_SERVES(NextDayManager, it.State().IsReady);
HF_SERVES(NextDayManager, it.GetTimeUntilReward());
HF_SERVES(NextDayManager, it.ClaimChestRewards());
HF_SERVES(NextDayManager, it.GrantStartReward());
HF_SERVES(NextDayManager, it.Data());
HF_SERVES(NextDayManager, it.EventIsActivated);
HF_SERVES(NextDayManager, it.EventIsCompleted);
HF_SERVES(NextDayManager, it.RewardIsActivated);
HF_SERVES(RewardGrantEvent, RewardGrantEvent(1, 1, std::string(NextDayManager::kGrantSource)));
HF_SERVES(IItemAmount, it.ItemId());
HF_SERVES(IItemAmount, it.Amount());
// The daily reward.
HF_SERVES(DailyRewardController, it.HasClaimableDay());
HF_SERVES(DailyRewardController, it.SceneName());
HF_SERVES(DailyRewardController, it.Days());
HF_SERVES(DailyRewardController, it.TryGetClaimableDay());
HF_SERVES(DailyRewardController, it.TryGetUpcomingDay());
HF_SERVES(DailyRewardController, it.GetTimeUntilNextDay());
HF_SERVES(DailyRewardController, it.UpgradeDay(0));
HF_SERVES(DailyRewardController, it.AdvanceDay());
HF_SERVES(DailyRewardController, it.ClaimDay(std::declval<const DailyRewardDayState&>()));
HF_SERVES(DailyRewardController, it.Save());
HF_SERVES(hud::RewardDayPopup, it.Show(std::declval<const DailyRewardDayState&>(), true));
HF_SERVES(hud::RewardDayPopup, it.cell);
HF_SERVES(hud::RewardDayPopup, it.jump);
// Chest hunting, the relay and the weighted pick.
HF_SERVES(ChestHuntingManager, it.Init());
HF_SERVES(ActionRelayController, it.Raise());
HF_SERVES(std::vector<WeightedItem<int>>, RandomSelectUtils::PickWeighted(it));
#undef HF_SERVES

class DailyRewardServicesTest : public gametest::ShippedHome {};

TEST_F(DailyRewardServicesTest, TheServingComponentsAndEventsAreRegisteredInTheShippedGame) {
    gametest::ExpectServedInTheShippedGame({
        {"the battle pass's levels, experience and premium", platform::TypeOf<BattlePassController>(), true},
        {"experience from enemy kills", platform::TypeOf<BattlePassMonsterController>(), true},
        {"a view of the followed pass (the level list)", platform::TypeOf<hud::BattlePassLevelsView>(), true},
        {"a view of the followed reward (its cell)", platform::TypeOf<hud::BattlePassRewardStateCell>(), true},
        {"the next day's reward offers", platform::TypeOf<NextDayController>(), true},
        {"the daily reward's days and claims", platform::TypeOf<DailyRewardController>(), true},
        {"the claimed day's popup", platform::TypeOf<hud::RewardDayPopup>(), true},
        {"the day cell", platform::TypeOf<hud::DailyRewardDayCell>(), true},
        {"the stick reset relay", platform::TypeOf<ActionRelayController>(), true},
        {"a reward to grant", platform::TypeOf<RewardGrantEvent>(), false},
        {"the day boundary", platform::TypeOf<DailyRewardAppearedEvent>(), false},
        {"a new streak", platform::TypeOf<DailyRewardCycleRestartedEvent>(), false},
        {"the doubled daily reward", platform::TypeOf<DoubleDailyRewardEvent>(), false},
    });
    // The managers the lines reach are up in the running game.
    GameCore* core = GameCore::Instance();
    ASSERT_NE(core, nullptr);
    EXPECT_NE(core->GetChestHuntingManager(), nullptr);
    EXPECT_NE(core->GetNextDayManager(), nullptr);
}

}  // namespace
}  // namespace dailyrewardservices
