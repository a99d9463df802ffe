#include "game/progression/dailyquests/DailyQuestController.h"

#include <algorithm>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/events/RewardEvents.h"
#include "game/crafting/RewardProvider.h"
#include "game/items/ItemController.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/models/ModelManager.h"
#include "game/progression/quests/TaskLookup.h"
#include "game/progression/quests/TaskStateStore.h"
#include "platform/runtime/Log.h"

namespace game {

void DailyQuestController::Initialize() {
    std::map<std::int64_t, TaskData> rows;
    const TaskLookup* lookup = GetControllersManager() ? GetControllersManager()->Get<TaskLookup>() : nullptr;
    const TaskStateStore* store = lookup ? lookup->Target() : nullptr;
    const TaskFactory* tasks = store ? store->Factory() : nullptr;
    if (!tasks || tasks->Table().empty()) {
        // A game started without its balance tables has no quests to offer.
        platform::Log::Info("[DailyQuestController] no task table: no daily quests today");
        return;
    }
    for (const DailyQuestConfig& quest : quests)
        if (const TaskData* row = tasks->GetTaskData(quest.TaskId)) rows.emplace(row->id, *row);
    Build(rows, GetEventManager());
}

void DailyQuestController::Build(const std::map<std::int64_t, TaskData>& taskRows, framework::EventManager* bus) {
    quests_.clear();
    rewards_.clear();
    factory_.reset();
    points_ = 0;
    TaskFactoryContext context;
    context.bus = bus;
    factory_ = std::make_unique<TaskFactory>(taskRows, context);
    for (const DailyQuestConfig& config : quests) {
        auto quest = std::make_unique<DailyQuestEntity>(*this, config, config.TaskId);
        if (const TaskData* row = factory_->GetTaskData(config.TaskId)) {
            quest->task_ = factory_->CreateTask(*row, quest->State(), quest.get());
            if (quest->task_) quest->task_->Init();
        }
        if (!quest->task_)
            platform::Log::Error("[DailyQuestController] quest " + std::to_string(config.Id) + " has no task " +
                                 std::to_string(config.TaskId));
        quests_.push_back(std::move(quest));
    }
    for (const DailyQuestRewardConfig& config : rewards)
        rewards_.push_back(std::make_unique<DailyQuestRewardEntity>(*this, config));
}

std::vector<DailyQuestEntity*> DailyQuestController::Quests() const {
    std::vector<DailyQuestEntity*> out;
    for (const auto& quest : quests_) out.push_back(quest.get());
    return out;
}

std::vector<DailyQuestRewardEntity*> DailyQuestController::Rewards() const {
    std::vector<DailyQuestRewardEntity*> out;
    for (const auto& reward : rewards_) out.push_back(reward.get());
    return out;
}

std::vector<DailyQuestRewardEntity*> DailyQuestController::OrderedRewards() const {
    std::vector<DailyQuestRewardEntity*> out = Rewards();
    std::stable_sort(out.begin(), out.end(), [](const DailyQuestRewardEntity* a, const DailyQuestRewardEntity* b) {
        return a->Config().PointsRequired < b->Config().PointsRequired;
    });
    return out;
}

bool DailyQuestController::CollectQuest(DailyQuestEntity& quest) {
    const bool owned = std::any_of(quests_.begin(), quests_.end(), [&](const auto& q) { return q.get() == &quest; });
    if (!owned || quest.collected_ || !quest.task_ || !quest.task_->IsCompleted()) return false;
    quest.collected_ = true;
    points_ += quest.config_.PointsReward;
    quest.Changed.Invoke();
    // Marks may have become ready.
    for (const auto& reward : rewards_) reward->Changed.Invoke();
    Changed.Invoke();
    return true;
}

bool DailyQuestController::CollectReward(DailyQuestRewardEntity& reward) {
    const bool owned =
        std::any_of(rewards_.begin(), rewards_.end(), [&](const auto& r) { return r.get() == &reward; });
    if (!owned || !reward.IsReady()) return false;
    reward.collected_ = true;
    GrantReward(reward.config_.RewardId);
    reward.Changed.Invoke();
    Changed.Invoke();
    return true;
}

void DailyQuestController::GrantReward(std::int32_t rewardId) {
    framework::EventManager* bus = GetEventManager();
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    framework::ModelManager* models = core ? core->GetModelManager() : nullptr;
    const RewardProvider* provider = models ? models->Get<RewardProvider>() : nullptr;
    ItemController* items = ItemController::Controller();
    if (!bus || !provider || !items) return;
    for (const RewardItem& row : provider->GetRewardItems(rewardId)) {
        const std::optional<std::uint32_t> itemId = items->ItemIdByName(row.ItemName);
        if (!itemId) {
            platform::Log::Warning("[DailyQuestController] reward " + std::to_string(rewardId) + ": no item \"" +
                                   row.ItemName + "\"");
            continue;
        }
        bus->Publish(RewardGrantEvent(static_cast<std::int32_t>(*itemId), row.Count, kGrantSource));
    }
}

std::int32_t DailyQuestController::WaitingCount() const {
    std::int32_t count = 0;
    for (const auto& quest : quests_)
        count += !quest->IsCollected() && quest->Task() && quest->Task()->IsCompleted();
    for (const auto& reward : rewards_) count += reward->IsReady();
    return count;
}

DailyQuestController* DailyQuestNotificationController::Quests() const {
    return GetControllersManager() ? GetControllersManager()->Get<DailyQuestController>() : nullptr;
}

void DailyQuestNotificationController::Initialize() { Refresh(); }

void DailyQuestNotificationController::Subscribe() {
    if (DailyQuestController* quests = Quests()) changed_ = quests->Changed.Connect([this] { Refresh(); });
}

void DailyQuestNotificationController::Unsubscribe() { changed_.Disconnect(); }

void DailyQuestNotificationController::Refresh() {
    const DailyQuestController* quests = Quests();
    if (framework::EventManager* bus = GetEventManager(); bus && quests)
        bus->Publish(NotificationSetEvent(NotificationType::DailyQuests, quests->WaitingCount()));
}

}  // namespace game
