// The older daily reward's store: reward slots by index in the preferences (a
// slot never saved reads item 0, amount 0), the streak under "StraightDays",
// and the one controller, made on the game manager's object or, without one,
// on a single "Offer Controller" object that survives scene loads.

#include <gtest/gtest.h>

#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/progression/dailyreward/legacy/DailyRewardSave.h"
#include "game/progression/dailyreward/legacy/LegacyDailyRewardController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/GameWorld.h"

namespace gametest {
namespace {

using game::DailyRewardSave;
using game::LegacyDailyRewardController;

class LegacyDailyReward : public CoreWorld {};

TEST_F(LegacyDailyReward, SlotsReadWhatWasSavedUnderTheirIndexAndZeroWhenNeverSaved) {
    struct Case {
        int index;
        DailyRewardSave expected;
    };
    DailyRewardSave{16, 3}.Save(2);
    DailyRewardSave{21, 40}.Save(10);
    const Case cases[] = {
        {0, {0, 0}},                                              // never saved
        {1, {0, 0}}, {2, {16, 3}}, {10, {21, 40}}, {11, {0, 0}},  // "DailyReward_ID_1" + "1" is no slot of index 1
    };
    for (const Case& c : cases) EXPECT_EQ(DailyRewardSave::Load(c.index), c.expected) << "slot " << c.index;
    EXPECT_EQ(game::PrefsStore::GetInt("DailyReward_ID_2"), 16);
    EXPECT_EQ(game::PrefsStore::GetInt("DailyReward_Amount_10"), 40);
    EXPECT_EQ(DailyRewardSave::Load(0).Icon(), nullptr) << "an empty slot has no icon";
}

TEST_F(LegacyDailyReward, WithoutAGameManagerTheControllerIsMadeOnceOnAnObjectThatSurvivesLoads) {
    ASSERT_EQ(game::GameManager::Instance(), nullptr);
    LegacyDailyRewardController& first = LegacyDailyRewardController::Instance();
    LegacyDailyRewardController& second = LegacyDailyRewardController::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.GetGameObject().Name(), "Offer Controller");
    EXPECT_EQ(platform::FindObjectsOfType<LegacyDailyRewardController>().size(), 1u);
    EXPECT_EQ(first.GetGameObject().GetScene().name, "DontDestroyOnLoad");

    EXPECT_EQ(first.StraightDays(), 0) << "no streak before one is written";
    first.SetStraightDays(4);
    EXPECT_EQ(game::PrefsStore::GetInt("StraightDays"), 4);
    EXPECT_EQ(second.StraightDays(), 4);

    platform::Destroy(first.GetGameObject());
    Step();
    EXPECT_EQ(LegacyDailyRewardController::Existing(), nullptr) << "a destroyed controller leaves its slot";
    EXPECT_EQ(LegacyDailyRewardController::Instance().StraightDays(), 4) << "the streak stays in the preferences";
}

TEST_F(LegacyDailyReward, WithAGameManagerTheControllerJoinsItsObject) {
    game::GameManager* manager = StartGameManager();
    ASSERT_NE(manager, nullptr);
    LegacyDailyRewardController& made = LegacyDailyRewardController::Instance();
    EXPECT_EQ(&made.GetGameObject(), &manager->GetGameObject());
    EXPECT_EQ(platform::GameObject::Find("Offer Controller"), nullptr);
}

}  // namespace
}  // namespace gametest
