// A seeded run of Task tab showings around the day's end: kills, collected
// quests and tiers, clock jumps forward and back, restarts from the saved
// record, and the tab shown at random moments. Every tier is paid at most once
// per day's set, and a showing that ends a set pays every tier that set reached
// and had not paid yet.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "screens/hud/dailytasks/DailyTaskUIController.h"
#include "tests/game/progression/dailyquests/DailyQuestWorld.h"

namespace gametest {
namespace {

class DailyTaskProperty : public DailyQuestWorld {
protected:
    ~DailyTaskProperty() override {
        if (panelObject) platform::DestroyImmediate(*panelObject);
    }
    // The tab's panel over the current controller (rebound after a restart).
    game::hud::DailyTaskUIController& Panel() {
        if (!panelObject) {
            panelObject = &platform::GameObject::Create("TaskTab");
            panel = &panelObject->AddComponent<game::hud::DailyTaskUIController>();
        }
        panel->framework::IControllerHandler<game::DailyQuestController>::SetController(controller);
        return *panel;
    }
    platform::GameObject* panelObject = nullptr;
    game::hud::DailyTaskUIController* panel = nullptr;
};

TEST_F(DailyTaskProperty, EachTierIsPaidOncePerSetAndASetsEndPaysWhatItReached) {
    for (std::int32_t id = 1; id <= 4; ++id) AddDaily(id, "Easy", 10 * id, true);
    for (std::int32_t id = 11; id <= 16; ++id) AddDaily(id, id % 2 ? "Normal" : "Easy", id, false);
    // Reward ids are the tier ids, so the ledger names the tier it paid.
    for (std::int32_t id = 1; id <= 6; ++id) AddTier(id, 7 * id, id);
    easy = "2", normal = "2", hard = "0";
    StartDaily();
    controller->RefreshIfDue();
    std::mt19937 steps(131);
    int set = 0;
    std::map<std::pair<int, std::int32_t>, int> paid;  // (set, tier) -> payments
    std::size_t seen = 0;
    const auto countPayments = [&] {
        for (; seen < ledger.paid.size(); ++seen) ++paid[{set, ledger.paid[seen].first}];
    };
    int dueShowings = 0;
    for (int step = 0; step < 500; ++step) {
        const int action = static_cast<int>(steps() % 9);
        const auto quests = controller->DailyQuestEntities();
        if (action <= 2 && !quests.empty()) {
            Finish(quests[steps() % quests.size()]->Config().Id);
        } else if (action == 3 && !quests.empty()) {
            quests[steps() % quests.size()]->Collect();
        } else if (action == 4 && steps() % 3 == 0) {
            const auto tiers = controller->DailyQuestRewardEntities();
            if (!tiers.empty()) tiers[steps() % tiers.size()]->Collect();
        } else if (action == 5) {
            // Forward by hours or past the day's end, or back (a clock set back).
            const int jump = static_cast<int>(steps() % 4);
            PassTime(jump == 0 ? -6 : jump == 1 ? 3 : jump == 2 ? 20 : 30);
        } else if (action == 6) {
            RestartDaily();
        } else {
            const bool due = controller->IsRefreshDue();
            std::set<std::int32_t> reached;
            for (const auto* tier : controller->DailyQuestRewardEntities())
                if (tier->IsEnabled()) reached.insert(tier->Config().Id);
            const auto before = controller->UpdateTime();
            Panel().OnShown();
            countPayments();
            if (due) {
                ++dueShowings;
                for (const std::int32_t id : reached)
                    EXPECT_EQ((paid[{set, id}]), 1) << "tier " << id << " reached before the set's end, step " << step;
            }
            if (controller->UpdateTime() != before) ++set;
        }
        countPayments();
        for (const auto& [key, times] : paid)
            ASSERT_LE(times, 1) << "tier " << key.second << " of set " << key.first << " at step " << step;
    }
    EXPECT_GT(dueShowings, 10) << "the run reached the day's end often enough to mean something";
    EXPECT_GT(set, 5);
}

}  // namespace
}  // namespace gametest
