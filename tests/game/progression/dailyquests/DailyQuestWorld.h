#pragma once
// The daily quests over the quest fixture's task store: a DailyQuestModel
// filled in code, a controller and a badge counter on one object, a manual
// clock, level and random source, a ledger of the reward grants, and a
// restart that rebuilds everything from the saved record's JSON.

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/progression/dailyquests/DailyQuestController.h"
#include "game/progression/dailyquests/DailyQuestEvents.h"
#include "game/progression/dailyquests/DailyQuestModel.h"
#include "game/progression/dailyquests/DailyQuestNotificationController.h"
#include "game/progression/rewards/IRewardIdGrants.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/progression/QuestWorld.h"

namespace gametest {

// The rewards controller's part the daily quests use: what was paid, by id.
class RewardLedger final : public game::IRewardIdGrants {
public:
    void GrantRewardById(std::int32_t rewardId, const std::string& source) override {
        paid.emplace_back(rewardId, source);
    }
    bool HasReward(std::int32_t rewardId) const override { return known.contains(rewardId); }
    std::set<std::int32_t> known{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<std::pair<std::int32_t, std::string>> paid;
};

class DailyQuestWorld : public QuestWorld {
protected:
    DailyQuestWorld() { random.seed(7); }
    ~DailyQuestWorld() override { StopDaily(); }

    // A kill task (id) of its own enemy "d<id>", and its quest row.
    void AddDaily(std::int32_t id, const char* difficulty, std::int32_t points = 10, bool firstDay = false,
                  std::int32_t minLevel = 0, std::int32_t maxLevel = 0, std::int32_t goal = 1) {
        AddTask(R"({"id":)" + std::to_string(5000 + id) + R"(,"taskType":15,"taskValues":{"Enemy":"d)" +
                std::to_string(id) + R"("},"goalCount":)" + std::to_string(goal) + "}");
        game::DailyQuestsConfig row;
        row.Id = id;
        row.TaskId = 5000 + id;
        row.MinLevel = minLevel;
        row.MaxLevel = maxLevel;
        row.PointsReward = points;
        row.QuestDifficult = difficulty;
        row.FirstTimeQuest = firstDay;
        questRows.push_back(row);
    }
    void AddTier(std::int32_t id, std::int32_t points, std::int32_t rewardId = 1, std::int32_t minLevel = 0,
                 std::int32_t maxLevel = 0) {
        tierRows.push_back({id, minLevel, maxLevel, points, rewardId, "coins"});
    }
    void Finish(std::int32_t questId) { bus.Publish(game::EnemyKilledEvent("d" + std::to_string(questId), "")); }

    // Starts the quests (the start quest 1 collected unless told) and the daily quests.
    void StartDaily(bool startQuestDone = true) {
        if (!registry) {
            AddKillQuest(1, "0");
            Start();
            if (startQuestDone) {
                Kill(1);
                Quests().CollectQuest(1);
            }
        }
        platform::GameObject& go = platform::GameObject::Create("DailyQuests");
        object = &go;
        // The model outside a scene: no framework core to register with here.
        ownedModel = std::make_unique<game::DailyQuestModel>();
        model = ownedModel.get();
        model->InjectBalance(questRows);
        model->InjectBalance(std::vector<game::DailyQuestsConstantsConfig>{
            {"StartQuest", "1"}, {"RefreshCooldown", cooldown}, {"Easy", easy}, {"Normal", normal}, {"Hard", hard}});
        model->InjectBalance(tierRows);
        game::DailyQuestsData data;
        if (!saved.empty()) platform::Json::ReadInto(saved, data);
        model->InjectData(data);
        controller = &go.AddComponent<game::DailyQuestController>();
        controller->SetModel(model);
        controller->SetEventManager(&bus);
        game::DailyQuestController::Links links;
        links.factory = Tasks().Factory();
        links.rewards = &ledger;
        links.level = [this] { return level; };
        links.clock = [this] { return clock; };
        links.random = [this](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); };
        links.findQuest = [this](std::int64_t id) { return Quests().GetQuest(id); };
        controller->SetLinks(links);
        controller->Initialize();
    }
    // The saved record as the framework writes it at a save point.
    void Save() { saved = platform::Json::Write(model->Data()); }
    void StopDaily() {
        if (object) platform::DestroyImmediate(*object);
        object = nullptr;
        controller = nullptr;
        model = nullptr;
        ownedModel.reset();
    }
    void RestartDaily() {
        Save();
        StopDaily();
        StartDaily();
    }
    std::vector<std::int32_t> QuestIds() {
        std::vector<std::int32_t> ids;
        for (const auto* quest : controller->DailyQuestEntities()) ids.push_back(quest->Config().Id);
        return ids;
    }
    std::vector<std::int32_t> TierIds() {
        std::vector<std::int32_t> ids;
        for (const auto* tier : controller->DailyQuestRewardEntities()) ids.push_back(tier->Config().Id);
        return ids;
    }
    void PassTime(double hours) { clock = clock->AddHours(hours); }

    std::vector<game::DailyQuestsConfig> questRows;
    std::vector<game::DailyQuestsRewardsConfig> tierRows;
    std::string cooldown = "24:00:00", easy = "2", normal = "1", hard = "0";
    std::string saved;
    std::int32_t level = 1;
    std::optional<platform::DateTime> clock = platform::DateTime(2026, 3, 1, 8, 0, 0, platform::DateTimeKind::Utc);
    std::mt19937 random;
    RewardLedger ledger;
    platform::GameObject* object = nullptr;
    std::unique_ptr<game::DailyQuestModel> ownedModel;
    game::DailyQuestModel* model = nullptr;
    game::DailyQuestController* controller = nullptr;
};

} // namespace gametest
