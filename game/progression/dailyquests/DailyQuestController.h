#pragma once
// Runs the daily quests. Once the story quest named by the constant
// "StartQuest" is done they switch on; the next refresh then makes the day's
// set: on the very first day every first-day row, later the constants' numbers
// of Easy, Normal and Hard rows open at the player's level, drawn at random,
// each backed by a task of the task table, and up to five reward tiers of the
// level. Collecting a completed quest adds its points; a tier whose points are
// reached pays its reward once through the rewards controller (source
// "DailyQuest"). Once "RefreshCooldown" has passed since the set was made (or
// when there is none), the next refresh replaces quests, tiers and points.
// Nothing refreshes on a timer: the window asks when it opens.
//
// Everything lives in the model's saved DailyQuestsData; the entities are
// rebuilt from it at start, their tasks counting on in the saved task states.
// A saved quest or tier whose row is gone, and a row whose task is missing or
// builds no task, are dropped with a log line and the rest goes on. No set is
// made while the time service has no reading.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/dailyquests/DailyQuestEntities.h"
#include "game/progression/dailyquests/DailyQuestModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "services/controllers/SceneServiceController.h"
#include "services/controllers/ServiceInjectionBindings.h"
#include "services/time/TimeService.h"

namespace game {

class IRewardIdGrants;
class TaskFactory;
class QuestEntity;

class DailyQuestController : public services::ServiceAwareSceneController<DailyQuestModel>,
                             public services::IInjectHandler<services::TimeService> {
    HF_TYPE_BODY(DailyQuestController)
public:
    static constexpr const char* kGrantSource = "DailyQuest";
    static constexpr const char* kTag = "DailyQuestController";
    static constexpr std::int32_t RewardTierCount = 5;

    // What the controller works with; each left empty is found in the running
    // game at injection or initialisation (tests set their own).
    struct Links {
        TaskFactory* factory = nullptr;
        IRewardIdGrants* rewards = nullptr;
        std::function<std::int32_t()> level;
        // Now (UTC), or none while the time service has no reading.
        std::function<std::optional<platform::DateTime>()> clock;
        // A uniform integer in [0, bound).
        std::function<std::size_t(std::size_t bound)> random;
        // The start quest's entity; the game core's quest manager when empty.
        std::function<QuestEntity*(std::int64_t id)> findQuest;
    };

    DailyQuestController();
    ~DailyQuestController() override;

    // Scene setting: the debug lines of the log.
    bool DebugLogging = false;

    void SetLinks(Links links) { links_ = std::move(links); }

    void Inject(services::TimeService* service) override { time_ = service; }
    using services::ServiceAwareSceneController<DailyQuestModel>::Inject;
    void Inject() override;
    void Initialize() override;

    // In row-id order.
    std::vector<DailyQuestEntity*> DailyQuestEntities() const;
    std::vector<DailyQuestRewardEntity*> DailyQuestRewardEntities() const;
    // The tiers by the points they need, for the reward track.
    std::vector<DailyQuestRewardEntity*> OrderedRewards() const;

    std::optional<platform::DateTime> UpdateTime() const;
    // The clock the refresh is judged by (UTC); none while the time service has no reading.
    std::optional<platform::DateTime> Now() const;
    std::int32_t Points() const;
    bool IsEnabled() const;
    void SetIsEnabled(bool enabled);

    bool IsRefreshDue() const;
    // Regenerate when on and due; a constant that cannot be read is logged.
    void RefreshIfDue();
    // ReadConstantException when a constant cannot be read; the old set then stays.
    void Regenerate();

    bool CollectQuest(std::int32_t questId);
    bool CollectReward(std::int32_t tierId);

    // Quests completed and not collected, plus tiers that can be collected.
    std::int32_t WaitingCount() const;

    // The developer commands ("Refresh", "Force Refresh", "Random Collect
    // Quest", ...): false without developer mode or for an unknown name.
    static const std::vector<std::string>& DeveloperCommands();
    bool RunDeveloperCommand(std::string_view name);

    platform::Event<> OnPointsUpdated;
    platform::Event<> OnQuestsUpdated;
    platform::Event<> OnRewardsUpdated;
    platform::Event<> OnTimeUpdated;
    platform::Event<> OnEnableUpdated;
    platform::Event<> GameTaskProgressChanged;

private:
    DailyQuestsData& Data() const;
    void Rebuild();
    void WatchStartQuest();
    void SetPoints(std::int32_t points);
    void SetUpdateTime(std::optional<platform::DateTime> time);
    void ClearQuests();
    void ClearRewards();
    std::vector<std::int32_t> ChooseQuests(bool firstDay, std::int32_t level);
    std::vector<std::int32_t> ChooseRewards(std::int32_t level);
    void Shuffle(std::vector<std::int32_t>& ids);
    // False (logged) when the row or its task is gone: the record is dropped.
    bool BuildQuest(std::int32_t id);
    bool BuildReward(std::int32_t id);
    void ForwardTask(DailyQuestEntity& quest);
    void DebugLine(const std::string& line) const;
    void LogQuests() const;
    void LogRewards() const;

    Links links_;
    services::TimeService* time_ = nullptr;
    std::map<std::int32_t, std::unique_ptr<DailyQuestEntity>> quests_;
    std::map<std::int32_t, std::unique_ptr<DailyQuestRewardEntity>> rewards_;
    std::vector<std::int32_t> scratch_;
    std::vector<platform::Connection> taskForwards_;
    platform::Connection startQuest_;
    platform::Connection dataInjected_;
};
HF_TYPE(DailyQuestController, "Survival.DailyQuests.DailyQuestController",
        HF_BASES(services::ServiceAwareSceneController<DailyQuestModel>,
                 services::IInjectHandler<services::TimeService>),
        .module = "Game")
HF_RECORD(DailyQuestController, DebugLogging)

} // namespace game
