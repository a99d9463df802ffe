/*
 * Runs the daily quest set: it draws quests and reward tiers, adds the points of collected quests
 * and pays a tier once the points reach its threshold. The model's record holds the saved state,
 * while quests_ and rewards_ hold the runtime entities built from it. Inject fills the links that
 * are still empty and has to run before Initialize, which rebuilds the entities and watches the
 * start quest that switches the feature on. RefreshIfDue then leads to Regenerate, which replaces
 * the whole set and stores the time of the next one.
 */
#include "game/progression/dailyquests/DailyQuestController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/progression/dailyquests/DailyQuestEvents.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/TaskStateStore.h"
#include "game/progression/rewards/IRewardIdGrants.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {
namespace {

// A start quest that is completed but not yet collected already counts.
bool IsDone(QuestStatus status) { return status == QuestStatus::Collected || status == QuestStatus::Completed; }

} // namespace

DailyQuestController::DailyQuestController() = default;

// The entities' tasks go before the record that holds their states.
DailyQuestController::~DailyQuestController() {
    taskForwards_.clear();
    quests_.clear();
    rewards_.clear();
}

// Needs a model, as the pointer is not tested here; Points, IsEnabled and UpdateTime test it first
// and fall back to a default.
DailyQuestsData& DailyQuestController::Data() const { return GetModel()->Data(); }

void DailyQuestController::Inject() {
    services::ServiceAwareSceneController<DailyQuestModel>::Inject();
    // A link that was set beforehand is kept; the defaults look their managers up at the time of
    // the call, so these may appear later.
    if (!links_.level)
        links_.level = [] {
            GameManager* manager = GameManager::Instance();
            return manager ? manager->Experience().Level() : 1;
        };
    // An empty result means there is no time reading yet. Regenerate then draws nothing, so no
    // update time is computed from an unset clock.
    if (!links_.clock)
        links_.clock = []() -> std::optional<platform::DateTime> {
            if (!services::TimeService::HasTime()) return std::nullopt;
            return services::TimeService::UtcNow();
        };
    if (!links_.random)
        links_.random = [](std::size_t bound) {
            return static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(bound)));
        };
    if (!links_.findQuest)
        links_.findQuest = [](std::int64_t id) -> QuestEntity* {
            GameCore* core = GameCore::Instance();
            QuestManager* quests = core ? core->FindManager<QuestManager>() : nullptr;
            return quests ? quests->GetQuest(id) : nullptr;
        };
    // Connected before Initialize, so the updates raised by the first Rebuild are logged too.
    OnQuestsUpdated.Add(platform::Delegate<void()>(this, &DailyQuestController::LogQuests));
    OnRewardsUpdated.Add(platform::Delegate<void()>(this, &DailyQuestController::LogRewards));
}

void DailyQuestController::Initialize() {
    if (!GetModel()) {
        platform::Log::Error(std::string("[") + kTag + "] no DailyQuestModel: no daily quests", this);
        return;
    }
    // If no factory is found here either, BuildQuest refuses each saved quest and Rebuild drops
    // its record.
    if (!links_.factory)
        if (GameCore* core = GameCore::Instance())
            if (TaskStateStore* store = core->FindManager<TaskStateStore>()) links_.factory = store->Factory();
    // Rebuild goes first because WatchStartQuest may flip the enabled flag, which clears the set
    // again. When the flag keeps its value, the rebuilt entities stay.
    Rebuild();
    WatchStartQuest();
    dataInjected_ = GetModel()->OnDataInjected.Connect([this] {
        Rebuild();
        WatchStartQuest();
    });
}

// The entities of the saved record, every stale one dropped.
void DailyQuestController::Rebuild() {
    taskForwards_.clear();
    quests_.clear();
    rewards_.clear();
    DailyQuestsData& data = Data();
    // Ids without an entity are gathered first and erased after the loop, since erasing the
    // current element would invalidate the iterator the loop still uses.
    std::vector<std::int32_t> stale;
    for (const auto& [id, record] : data.ActiveQuests)
        if (!BuildQuest(id)) stale.push_back(id);
    for (const std::int32_t id : stale) data.ActiveQuests.erase(id);
    stale.clear();
    for (const auto& [id, collected] : data.Rewards)
        if (!BuildReward(id)) stale.push_back(id);
    for (const std::int32_t id : stale) data.Rewards.erase(id);
    // Forwarded once the whole set exists, so GameTaskProgressChanged is not raised through these
    // connections while it is half built.
    for (auto& [id, quest] : quests_) ForwardTask(*quest);
    OnRewardsUpdated.Invoke();
    OnQuestsUpdated.Invoke();
}

void DailyQuestController::WatchStartQuest() {
    // This method runs again whenever data is injected; the earlier watch has to go, or the old
    // start quest could still switch the feature.
    startQuest_.Disconnect();
    std::int64_t startId = 0;
    try {
        startId = GetModel()->GetConstant<std::int64_t>("StartQuest");
    } catch (const ReadConstantException& error) {
        platform::Log::Error(std::string("[") + kTag + "] " + error.what() + " (" + error.Cause() +
                                 "): daily quests stay off",
                             this);
        SetIsEnabled(false);
        return;
    }
    QuestEntity* quest = links_.findQuest ? links_.findQuest(startId) : nullptr;
    if (!quest) {
        SetIsEnabled(false);
    } else if (IsDone(quest->Status())) {
        SetIsEnabled(true);
    } else {
        // An unfinished start quest leaves the saved flag as it is until completion is heard. The
        // weak reference makes the callback do nothing if the quest entity is gone by then, and
        // the status is read afresh instead of being assumed.
        platform::WeakRef<QuestEntity> weak(quest);
        startQuest_ = quest->OnQuestCompleted.Connect([this, weak](std::int64_t) {
            if (QuestEntity* done = weak.Get()) SetIsEnabled(IsDone(done->Status()));
        });
    }
}

// The id must already be in ActiveQuests, because the record is dereferenced unchecked when the
// task is created. On false the caller erases the record; it is not done here, as Rebuild is
// iterating that map.
bool DailyQuestController::BuildQuest(std::int32_t id) {
    DailyQuestsData& data = Data();
    const auto& configs = GetModel()->DailyQuestConfigs();
    const auto row = configs.find(id);
    auto record = data.ActiveQuests.find(id);
    const std::string tag = std::string("[") + kTag + "] ";
    if (row == configs.end()) {
        platform::Log::Warning(tag + "saved quest " + std::to_string(id) + " has no row; it is dropped", this);
        return false;
    }
    if (!links_.factory) {
        platform::Log::Warning(tag + "no task factory: quest " + std::to_string(id) + " is dropped", this);
        return false;
    }
    std::unique_ptr<TaskBase> task;
    try {
        task = links_.factory->CreateTask(record->second.TaskState, nullptr);
    } catch (const std::exception& error) {
        platform::Log::Error(tag + "Scripts.Quests.DailyQuestsConfig, row " + std::to_string(id) + ", key TaskId: " +
                                 error.what() + "; the quest is dropped",
                             this);
        return false;
    }
    if (!task) {
        platform::Log::Error(tag + "Scripts.Quests.DailyQuestsConfig, row " + std::to_string(id) + ", key TaskId: task " +
                                 std::to_string(row->second.TaskId) + " is of a kind that builds no task; the quest is dropped",
                             this);
        return false;
    }
    // Init comes before the OnCompleted connection below, so a completion raised inside Init
    // publishes no DailyQuestComplete.
    task->Init();
    auto entity = std::make_unique<DailyQuestEntity>(*this, row->second, std::move(task));
    // Restored before LogQuests is attached to OnUpdate, so loading the flag does not log through
    // that listener.
    entity->SetIsCollected(record->second.IsCollected);
    DailyQuestEntity* quest = entity.get();
    quest->OnUpdate.Add(platform::Delegate<void()>(this, &DailyQuestController::LogQuests));
    taskForwards_.push_back(quest->GameTask()->OnCompleted.Connect([this, id] {
        if (framework::EventManager* bus = GetEventManager()) bus->Publish(DailyQuestComplete(id));
    }));
    quests_.insert_or_assign(id, std::move(entity));
    return true;
}

bool DailyQuestController::BuildReward(std::int32_t id) {
    const auto& configs = GetModel()->DailyQuestRewardConfigs();
    const auto row = configs.find(id);
    if (row == configs.end()) {
        platform::Log::Warning(std::string("[") + kTag + "] saved reward tier " + std::to_string(id) +
                                   " has no row; it is dropped",
                               this);
        return false;
    }
    auto entity = std::make_unique<DailyQuestRewardEntity>(row->second, *this);
    entity->OnUpdated.Add(platform::Delegate<void()>(this, &DailyQuestController::LogRewards));
    // Depends on the points alone, even for a collected tier; WaitingCount therefore tests both
    // flags.
    entity->SetIsEnabled(Points() >= row->second.PointsRequired);
    // The index operator would insert a missing id. Both callers have the id in the map already,
    // so the loop in Rebuild is not disturbed.
    entity->SetIsCollected(Data().Rewards[id]);
    rewards_.insert_or_assign(id, std::move(entity));
    return true;
}

// Completion is passed on as a progress change too, so a listener of GameTaskProgressChanged needs
// no second subscription for finished tasks.
void DailyQuestController::ForwardTask(DailyQuestEntity& quest) {
    TaskBase* task = quest.GameTask();
    if (!task) return;
    taskForwards_.push_back(task->ProgressChanged.Connect([this] { GameTaskProgressChanged.Invoke(); }));
    taskForwards_.push_back(task->OnCompleted.Connect([this] { GameTaskProgressChanged.Invoke(); }));
}

// The pointers are borrowed from quests_ and end with the next rebuild, regeneration or switch of
// the enabled flag.
std::vector<DailyQuestEntity*> DailyQuestController::DailyQuestEntities() const {
    std::vector<DailyQuestEntity*> out;
    for (const auto& [id, quest] : quests_) out.push_back(quest.get());
    return out;
}

std::vector<DailyQuestRewardEntity*> DailyQuestController::DailyQuestRewardEntities() const {
    std::vector<DailyQuestRewardEntity*> out;
    for (const auto& [id, reward] : rewards_) out.push_back(reward.get());
    return out;
}

std::vector<DailyQuestRewardEntity*> DailyQuestController::OrderedRewards() const {
    std::vector<DailyQuestRewardEntity*> out = DailyQuestRewardEntities();
    // Tiers with equal thresholds keep the order in which rewards_ lists them.
    std::stable_sort(out.begin(), out.end(), [](const DailyQuestRewardEntity* a, const DailyQuestRewardEntity* b) {
        return a->Config().PointsRequired < b->Config().PointsRequired;
    });
    return out;
}

std::optional<platform::DateTime> DailyQuestController::UpdateTime() const {
    return GetModel() ? Data().UpdateTime : std::nullopt;
}
std::optional<platform::DateTime> DailyQuestController::Now() const {
    return links_.clock ? links_.clock() : std::nullopt;
}
std::int32_t DailyQuestController::Points() const { return GetModel() ? Data().Points : 0; }
bool DailyQuestController::IsEnabled() const { return GetModel() && Data().IsEnabled; }

// A change in either direction empties quests and tiers but keeps the points and the update time.
// After switching on, the empty quests_ makes a refresh due at once, and a kept update time means
// that draw is not treated as the first day.
void DailyQuestController::SetIsEnabled(bool enabled) {
    if (!GetModel() || Data().IsEnabled == enabled) return;
    Data().IsEnabled = enabled;
    ClearQuests();
    ClearRewards();
    OnEnableUpdated.Invoke();
}

void DailyQuestController::SetPoints(std::int32_t points) {
    if (Data().Points == points) return;
    Data().Points = points;
    for (auto& [id, reward] : rewards_) {
        // A collected tier is not enabled again. With thresholds 20 and 50, a change from 10 to 30
        // points enables the first tier if it is uncollected and leaves the second disabled.
        const bool enabled = !reward->IsCollected() && points >= reward->Config().PointsRequired;
        if (enabled != reward->IsEnabled()) reward->SetIsEnabled(enabled);
    }
    DebugLine(std::string("[") + kTag + "] Points Updated " + std::to_string(points));
    OnPointsUpdated.Invoke();
}

void DailyQuestController::SetUpdateTime(std::optional<platform::DateTime> time) {
    if (Data().UpdateTime == time) return;
    Data().UpdateTime = time;
    OnTimeUpdated.Invoke();
}

void DailyQuestController::ClearQuests() {
    Data().ActiveQuests.clear();
    if (quests_.empty()) return;
    taskForwards_.clear();
    for (auto& [id, quest] : quests_) quest->Dispose();
    quests_.clear();
    OnQuestsUpdated.Invoke();
}

void DailyQuestController::ClearRewards() {
    Data().Rewards.clear();
    // The saved flags are cleared in any case; listeners are told when there were entities to
    // remove.
    if (rewards_.empty()) return;
    rewards_.clear();
    OnRewardsUpdated.Invoke();
}

bool DailyQuestController::IsRefreshDue() const {
    if (!GetModel()) return false;
    const std::optional<platform::DateTime> now = links_.clock ? links_.clock() : std::nullopt;
    // Without a clock reading the first two cases still report a refresh as due, but Regenerate
    // then returns and keeps what is there.
    return !Data().UpdateTime || quests_.empty() || (now && *now >= *Data().UpdateTime);
}

void DailyQuestController::RefreshIfDue() {
    if (!IsEnabled() || !IsRefreshDue()) return;
    // The window asks from a tap: a constant the balance cannot give is logged
    // there, and the old set stays.
    try {
        Regenerate();
    } catch (const ReadConstantException& error) {
        platform::Log::Error(std::string("[") + kTag + "] " + error.what() + " (" + error.Cause() + "): no new set",
                             this);
    }
}

void DailyQuestController::Regenerate() {
    if (!GetModel()) return;
    const std::optional<platform::DateTime> now = links_.clock ? links_.clock() : std::nullopt;
    if (!now) {
        platform::Log::Info(std::string("[") + kTag + "] the time service has no reading yet: no new set", this);
        return;
    }
    // Read first: a constant that cannot be read leaves the old set as it was.
    const platform::TimeSpan cooldown = GetModel()->GetConstant<platform::TimeSpan>("RefreshCooldown");
    const std::int32_t level = links_.level ? links_.level() : 1;
    // A missing update time marks the first draw, so this has to be read before SetUpdateTime at
    // the end.
    const bool firstDay = !Data().UpdateTime.has_value();
    // Also ahead of ClearQuests because it reads a constant per difficulty and can throw; the old
    // set is then still whole.
    const std::vector<std::int32_t> questIds = ChooseQuests(firstDay, level);
    ClearQuests();
    SetPoints(0);
    for (const std::int32_t id : questIds) {
        DailyQuestsData& data = Data();
        if (!data.ActiveQuests.contains(id)) {
            DailyQuestData record;
            record.TaskState = TaskState(GetModel()->DailyQuestConfigs().at(id).TaskId);
            data.ActiveQuests.emplace(id, std::move(record));
        }
        // Erasing at once is fine here, as the loop runs over questIds and not over the map.
        if (!BuildQuest(id)) {
            data.ActiveQuests.erase(id);
            continue;
        }
        if (framework::EventManager* bus = GetEventManager()) bus->Publish(DailyQuestGenerated(id));
    }
    for (auto& [id, quest] : quests_) ForwardTask(*quest);
    OnQuestsUpdated.Invoke();
    ClearRewards();
    for (const std::int32_t id : ChooseRewards(level)) {
        // The flag is stored first because BuildReward reads it. Its result can be ignored: the
        // ids were drawn from the same table in which it looks up the row.
        Data().Rewards.try_emplace(id, false);
        BuildReward(id);
    }
    OnRewardsUpdated.Invoke();
    // Counted from the reading taken at the start. A set made at 10:00 with a cooldown of 24 hours
    // is due again from 10:00 the next day, that moment included.
    SetUpdateTime(*now + cooldown);
}

std::vector<std::int32_t> DailyQuestController::ChooseQuests(bool firstDay, std::int32_t level) {
    std::vector<std::int32_t> chosen;
    const auto& configs = GetModel()->DailyQuestConfigs();
    // The first set takes all rows marked FirstTimeQuest, with no level test, shuffle or limit.
    // Later sets leave those rows out.
    if (firstDay) {
        for (const auto& [id, row] : configs)
            if (row.FirstTimeQuest) chosen.push_back(id);
        return chosen;
    }
    for (const std::string& difficulty : GetModel()->Difficulties()) {
        // The difficulty's own text is the name of the constant that holds its quest count. If
        // that is 2 and five rows fit, the first two after the shuffle are taken; with one fitting
        // row just that one is, and a count of 0 or less takes none.
        const auto wanted = GetModel()->GetConstant<std::int32_t>(difficulty);
        scratch_.clear();
        for (const auto& [id, row] : configs)
            if (!row.FirstTimeQuest && row.IsAvailableByLevel(level) && row.QuestDifficult == difficulty)
                scratch_.push_back(id);
        Shuffle(scratch_);
        for (std::size_t i = 0; i < scratch_.size() && static_cast<std::int32_t>(i) < wanted; ++i)
            chosen.push_back(scratch_[i]);
    }
    return chosen;
}

std::vector<std::int32_t> DailyQuestController::ChooseRewards(std::int32_t level) {
    scratch_.clear();
    for (const auto& [id, row] : GetModel()->DailyQuestRewardConfigs())
        if (row.IsAvailableByLevel(level)) scratch_.push_back(id);
    Shuffle(scratch_);
    // With fewer fitting tiers than the limit, all of them are returned.
    if (scratch_.size() > static_cast<std::size_t>(RewardTierCount)) scratch_.resize(RewardTierCount);
    return scratch_;
}

// Fisher-Yates: each position swaps with one at or after it, so every order is
// equally likely.
void DailyQuestController::Shuffle(std::vector<std::int32_t>& ids) {
    // Written as i + 1 < size because size - 1 would wrap around on an empty list. Lists of none
    // or one draw no random number.
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
        // The link must return a value below its bound. With five ids and i at 2 the bound is 3,
        // so results 0 to 2 give positions 2 to 4.
        const std::size_t j = i + links_.random(ids.size() - i);
        std::swap(ids[i], ids[j]);
    }
}

// An unknown, unfinished or already collected quest returns false and changes nothing. Otherwise
// SetPoints also updates the tiers: 40 points plus a reward of 20 make 60, which enables an
// uncollected tier that needs 50.
bool DailyQuestController::CollectQuest(std::int32_t questId) {
    const auto quest = quests_.find(questId);
    if (quest == quests_.end()) return false;
    const auto record = Data().ActiveQuests.find(questId);
    if (record == Data().ActiveQuests.end() || !quest->second->IsCompleted() || record->second.IsCollected)
        return false;
    SetPoints(Points() + quest->second->Config().PointsReward);
    record->second.IsCollected = true;
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(DailyQuestClaimed(questId));
    quest->second->SetIsCollected(true);
    OnQuestsUpdated.Invoke();
    return true;
}

bool DailyQuestController::CollectReward(std::int32_t tierId) {
    const auto saved = Data().Rewards.find(tierId);
    // The saved flag decides whether a tier was claimed, so a repeated claim stops here before
    // anything is paid.
    if (saved != Data().Rewards.end() && saved->second) return false;
    const auto reward = rewards_.find(tierId);
    if (reward == rewards_.end() || Points() < reward->second->Config().PointsRequired) return false;
    DailyQuestRewardEntity& tier = *reward->second;
    if (!tier.IsCollected()) tier.SetIsCollected(true);
    // Marked before the payout, so a second call, even from inside the grant, returns false. The
    // result true means the tier was claimed; where no reward could be granted, that is just
    // logged.
    Data().Rewards[tierId] = true;
    const std::int32_t rewardId = tier.Config().RewardId;
    // Looked up at each grant: the rewards controller may start after this one, or go.
    IRewardIdGrants* rewards = links_.rewards;
    // A rewards link that was set takes precedence; otherwise the first controller offering the
    // interface pays.
    if (!rewards)
        if (framework::ControllersManager* controllers = GetControllersManager())
            if (const auto all = controllers->GetAll<IRewardIdGrants>(); !all.empty()) rewards = all.front();
    if (!rewards)
        platform::Log::Error(std::string("[") + kTag + "] no rewards controller: tier " + std::to_string(tierId) +
                                 " pays nothing",
                             this);
    else if (!rewards->HasReward(rewardId))
        platform::Log::Error(std::string("[") + kTag + "] Scripts.Quests.DailyQuestsRewardsConfig, row " +
                                 std::to_string(tierId) + ", key RewardId: reward " + std::to_string(rewardId) +
                                 " has no config; the tier pays nothing",
                             this);
    else
        rewards->GrantRewardById(rewardId, kGrantSource);
    // The event carries the tier's points threshold, not its id.
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(DailyRewardClaimed(tier.Config().PointsRequired));
    OnQuestsUpdated.Invoke();
    return true;
}

// Each true condition adds one: two finished uncollected quests and one open tier give 3.
std::int32_t DailyQuestController::WaitingCount() const {
    std::int32_t count = 0;
    for (const auto& [id, quest] : quests_) count += quest->IsCompleted() && !quest->IsCollected();
    for (const auto& [id, reward] : rewards_) count += reward->IsEnabled() && !reward->IsCollected();
    return count;
}

} // namespace game
