// A seeded run of the daily quests: kills, collections that apply and that do
// not, refreshes, the switch and restarts. After every step the points are the
// sum of the quests collected since the set was made, and every tier is paid at
// most once per set, only with its points reached.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "tests/game/progression/dailyquests/DailyQuestWorld.h"

namespace gametest {
namespace {

using DailyQuestProperty = DailyQuestWorld;

TEST_F(DailyQuestProperty, PointsAndPaymentsFollowTheCollectionsOfEachSet) {
    // First-day quests worth 5, 10, 15 and 20 points. Odd ids need two kills and even ids one, so
    // a single Finish completes only some of them.
    for (std::int32_t id = 1; id <= 4; ++id) AddDaily(id, "Easy", 5 * id, true, 0, 0, 1 + id % 2);
    // Multiples of three (12, 15, 18) are Hard, the other odd ids (11, 13, 17) Normal, and 14 and
    // 16 Easy.
    for (std::int32_t id = 11; id <= 18; ++id) AddDaily(id, id % 3 == 0 ? "Hard" : id % 2 ? "Normal" : "Easy", id, false, 0, 0, 2);
    for (std::int32_t id = 1; id <= 8; ++id) AddTier(id, 8 * id, id);
    easy = "2", normal = "2", hard = "1";
    // The rows and the difficulty strings are copied into the model here, so they have to be
    // filled in before this call.
    StartDaily();
    // A fixed seed repeats the same sequence of draws, so a step number in a failure message can
    // be reached again.
    std::mt19937 steps(2027);
    std::int32_t collectedPoints = 0;
    std::map<std::int32_t, int> paidThisSet;  // tier -> payments
    std::size_t paidBefore = 0;
    const auto newSet = [&] {
        collectedPoints = 0;
        paidThisSet.clear();
    };
    for (int step = 0; step < 600; ++step) {
        // Actions 0 to 2 all report a kill, giving three chances in eight. An action whose list is
        // empty falls through the chain and the step only checks the invariants.
        const int action = static_cast<int>(steps() % 8);
        const auto quests = controller->DailyQuestEntities();
        const auto tiers = controller->DailyQuestRewardEntities();
        if (action <= 2 && !quests.empty()) {
            Finish(quests[steps() % quests.size()]->Config().Id);
        } else if (action == 3 && !quests.empty()) {
            game::DailyQuestEntity* quest = quests[steps() % quests.size()];
            // The expected result is worked out before Collect, because a successful call changes
            // the very state it is read from.
            const bool applies = quest->IsCompleted() && !quest->IsCollected();
            const std::int32_t points = quest->Config().PointsReward;
            EXPECT_EQ(quest->Collect(), applies) << "step " << step;
            if (applies) collectedPoints += points;
        } else if (action == 4 && !tiers.empty()) {
            game::DailyQuestRewardEntity* tier = tiers[steps() % tiers.size()];
            const std::int32_t id = tier->Config().Id;
            const bool applies = !tier->IsCollected() && controller->Points() >= tier->Config().PointsRequired;
            EXPECT_EQ(tier->Collect(), applies) << "step " << step;
            if (applies) ++paidThisSet[id];
        } else if (action == 5) {
            // 30 hours outlasts the 24-hour cooldown in one go, while steps of 5 hours have to add
            // up.
            PassTime(steps() % 2 ? 30 : 5);
            // Read before RefreshIfDue, since a refresh that happens moves the due time and the
            // answer would be lost.
            const bool regenerates = controller->IsEnabled() && controller->IsRefreshDue();
            controller->RefreshIfDue();
            if (regenerates) newSet();
        } else if (action == 6 && steps() % 4 == 0) {
            controller->SetIsEnabled(!controller->IsEnabled());
        } else if (action == 7) {
            // This destroys the controller and its entities, so the quests and tiers fetched at
            // the top of the step must not be used below; the checks fetch them again.
            RestartDaily();
        }
        ASSERT_EQ(controller->Points(), collectedPoints) << "step " << step;
        for (const auto& [id, times] : paidThisSet) ASSERT_LE(times, 1) << "tier " << id << " at step " << step;
        std::int32_t collectedNow = 0;
        for (const auto* quest : controller->DailyQuestEntities())
            if (quest->IsCollected()) collectedNow += quest->Config().PointsReward;
        if (!controller->DailyQuestEntities().empty()) {
            ASSERT_EQ(collectedNow, collectedPoints) << "step " << step;
        }
        for (const auto* tier : controller->DailyQuestRewardEntities())
            ASSERT_EQ(tier->IsEnabled(), !tier->IsCollected() && controller->Points() >= tier->Config().PointsRequired);
        // The ledger belongs to the fixture and outlives restarts, so growth in its size means a
        // grant during this step.
        if (ledger.paid.size() != paidBefore) {
            // A payment only ever follows a collection counted above.
            std::size_t counted = 0;
            for (const auto& [id, times] : paidThisSet) counted += static_cast<std::size_t>(times);
            ASSERT_GE(counted, 1u);
            paidBefore = ledger.paid.size();
        }
    }
    // A restart changes nothing.
    const std::string before = platform::Json::Write(model->Data());
    RestartDaily();
    EXPECT_EQ(platform::Json::Write(model->Data()), before);
}

} // namespace
} // namespace gametest
