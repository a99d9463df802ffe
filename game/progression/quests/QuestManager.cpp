/*
 * Builds a quest entity for each usable table row and moves quests from Disabled to Collected.
 * InternalInit creates the entities, unlocks what it can and fills the lists; after that, an
 * entity's completion event enters OnQuestDone, and CollectQuest unlocks the next quests, which
 * may complete inside the same call. Entities hold references into table_ and state_, so neither
 * map may lose a row or record while they live. The active and visible lists are snapshots,
 * current only as of the last RefreshQuestLists.
 */
#include "game/progression/quests/QuestManager.h"

#include <algorithm>
#include <exception>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/state/StateManagersRegistry.h"
#include "game/progression/quests/FeatureEventStandIns.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/TaskStateStore.h"
#include "platform/runtime/Log.h"
#include "ui/events/UiEventRecords.h"

namespace game {
namespace {

constexpr const char* kQuestTable = "Survival.CoreLogic.Quests.QuestData";
constexpr const char* kTaskTable = "Survival.CoreLogic.Tasks.TaskData";

std::string RowText(std::int64_t id) { return "row " + std::to_string(id); }

// For each quest that can only start after itself: the first of its required
// quests through which the requirements lead back to it (the quest itself when
// it names itself). Such a quest never starts, nor does any quest after it.
// One pass over the table (strongly connected parts, without recursion), so a
// long chain of quests costs no more than its length.
std::map<std::int64_t, std::int64_t> RequirementLoops(const std::map<std::int64_t, QuestData>& table) {
    // index is the order of the first visit; low is the smallest index still on the stack that the
    // quest is known to reach. When a quest is finished with both equal, it is the first visited
    // member of its part.
    struct Mark {
        std::size_t index = 0, low = 0;
        bool onStack = false;
    };
    std::map<std::int64_t, Mark> marks;
    std::map<std::int64_t, std::size_t> part;  // the loop part each quest ends in
    std::vector<std::int64_t> stack;
    std::size_t next = 0, parts = 0;
    struct Frame {
        std::int64_t id;
        std::size_t edge;
    };
    for (const auto& [root, ignored] : table) {
        if (marks.contains(root)) continue;
        std::vector<Frame> frames{{root, 0}};
        marks[root] = {next, next, true};
        ++next;
        stack.push_back(root);
        while (!frames.empty()) {
            Frame& frame = frames.back();
            const std::vector<std::int64_t>& required = table.at(frame.id).RequiredQuestIds();
            if (frame.edge < required.size()) {
                // The edge counter moves on before push_back below, which may reallocate frames
                // and leave this reference dangling.
                const std::int64_t to = required[frame.edge++];
                // A required id without a row has no requirements of its own, so it cannot close a
                // loop.
                if (!table.contains(to)) continue;
                const auto seen = marks.find(to);
                if (seen == marks.end()) {
                    marks[to] = {next, next, true};
                    ++next;
                    stack.push_back(to);
                    frames.push_back({to, 0});
                } else if (seen->second.onStack) {
                    // Only a quest still on the stack can share a part with this one; one already
                    // taken off belongs to a closed part and is ignored.
                    marks[frame.id].low = std::min(marks[frame.id].low, seen->second.index);
                }
                continue;
            }
            const std::int64_t done = frame.id;
            frames.pop_back();
            Mark& mark = marks[done];
            // Hands the result to the quest that required this one, as the return from a recursive
            // call would.
            if (!frames.empty()) marks[frames.back().id].low = std::min(marks[frames.back().id].low, mark.low);
            // A smaller low means the part began at an earlier quest, so this one waits on the
            // stack. With 1 requiring 2, 2 requiring 3 and 3 requiring 2, the indexes are 0, 1 and
            // 2. Quest 3 gets low 1 and waits; quest 2 ends with low 1 equal to its index and
            // takes 3 and itself off as part 0. Quest 1 becomes part 1 alone.
            if (mark.low != mark.index) continue;
            std::int64_t member = 0;
            do {
                member = stack.back();
                stack.pop_back();
                marks[member].onStack = false;
                part[member] = parts;
            } while (member != done);
            ++parts;
        }
    }
    std::map<std::int64_t, std::int64_t> loops;
    for (const auto& [id, row] : table)
        for (const std::int64_t required : row.RequiredQuestIds())
            if (table.contains(required) && part.at(required) == part.at(id)) {
                // Sharing a part with a required quest proves the loop, a quest naming itself
                // included. In the example above this gives 2 to 3 and 3 to 2, while quest 1 is
                // not listed.
                loops.emplace(id, required);
                break;
            }
    return loops;
}
} // namespace

QuestManager::QuestManager() = default;

// Entities (and their tasks) go before the rows they read.
QuestManager::~QuestManager() {
    order_.clear();
    activeQuests_.clear();
    visibleQuests_.clear();
    quests_.clear();
}

// Null without a core manager, so callers check it before they publish.
framework::EventManager* QuestManager::Bus() const { return CoreManager() ? CoreManager()->GameEvent() : nullptr; }

void QuestManager::LoadData() {
    const auto& data = GetLoader<QuestDataLoader>().GetData();
    table_ = data.Entities();
    tableOrder_ = data.KeysInTableOrder();
}

void QuestManager::CreateNewState() {
    state_ = QuestManagerState{};
    for (const auto& [id, row] : table_)
        state_.QuestStates.emplace(id, QuestStateRecord(id, QuestStatus::Disabled, row.TaskId()));
}

// The order matters: building needs the factory, unlocking needs every entity to exist so that
// requirements can be looked up, and the lists must be filled after unlocking. The quest tips are
// served last, when FirstVisibleQuest has lists to read.
void QuestManager::InternalInit() {
    factory_ = CoreManager()->GetManager<TaskStateStore>().Factory();
    BuildQuests();
    UpdateState();
    RefreshQuestLists();
    SaveLocal();
    IQuestTipQuests::Serve(this);
}

std::optional<IQuestTipQuests::Head> QuestManager::FirstVisibleQuest() const {
    if (visibleQuests_.empty() || !visibleQuests_.front()) return std::nullopt;
    const IQuestEntity& first = *visibleQuests_.front();
    // The flag is false when the first visible quest is done and waits to be collected.
    return Head{first.Data().Id(), first.State().Status() == QuestStatus::InProgress};
}

const QuestData* QuestManager::GetQuestData(std::int64_t questId) const {
    auto it = table_.find(questId);
    return it == table_.end() ? nullptr : &it->second;
}

// Null also for a table row that BuildQuests left out, even though its record exists.
QuestEntity* QuestManager::GetQuest(std::int64_t id) const {
    auto it = quests_.find(id);
    return it == quests_.end() ? nullptr : it->second.get();
}

// Reads the saved records rather than the entities, so it also answers for quests that have no
// entity. An unknown id has no status at all, not even Disabled.
bool QuestManager::HasStatus(std::int64_t id, QuestStatus status) const {
    auto it = state_.QuestStates.find(id);
    return it != state_.QuestStates.end() && it->second.Status() == status;
}

std::vector<QuestEntity*> QuestManager::AllQuests() const { return order_; }

// Checks the statuses as they are now, unlike activeQuests_. During the first completion
// announcement the finished quest is already missing here but still in that list.
std::vector<QuestEntity*> QuestManager::ActiveQuestEntities() const {
    std::vector<QuestEntity*> active;
    for (QuestEntity* quest : order_)
        if (quest->Status() == QuestStatus::InProgress) active.push_back(quest);
    return active;
}

std::vector<std::int64_t> QuestManager::ActiveQuestIds() const {
    std::vector<std::int64_t> ids;
    ids.reserve(activeQuests_.size());
    for (const IQuestEntity* quest : activeQuests_) ids.push_back(quest->Data().Id());
    return ids;
}

std::vector<const QuestStateRecord*> QuestManager::CollectedQuestStates() const {
    std::vector<const QuestStateRecord*> collected;
    for (const auto& [id, record] : state_.QuestStates)
        if (record.Status() == QuestStatus::Collected) collected.push_back(&record);
    return collected;
}

bool QuestManager::CheckTask(const QuestData& row) {
    const TaskData* task = factory_->GetTaskData(row.TaskId());
    if (!task) {
        // The exception is built only for its text and is not thrown.
        LogError("[QuestManager] " + std::string(kQuestTable) + ", " + RowText(row.Id()) + ", key taskIds: " +
                 NoTaskException(row.TaskId()).what() + " in " + kTaskTable + "; the quest stays as it is");
        return false;
    }
    try {
        if (factory_->CheckRow(*task)) return true;
        LogError("[QuestManager] " + std::string(kTaskTable) + ", " + RowText(task->Id()) + ", key taskType: kind " +
                 std::to_string(static_cast<std::int32_t>(task->Type())) + " makes no task; quest " +
                 std::to_string(row.Id()) + " stays as it is");
    } catch (const NoKeyInTaskDataExeption& error) {
        LogError("[QuestManager] " + std::string(kTaskTable) + ", " + RowText(task->Id()) + ", key " + error.Key() +
                 ": " + error.what() + "; quest " + std::to_string(row.Id()) + " stays as it is");
    }
    return false;
}

void QuestManager::BuildQuests() {
    quests_.clear();
    order_.clear();
    const std::map<std::int64_t, std::int64_t> loops = RequirementLoops(table_);
    for (const std::int64_t id : tableOrder_) {
        const auto listed = table_.find(id);
        if (listed == table_.end()) continue;
        const QuestData& row = listed->second;
        auto found = state_.QuestStates.find(id);
        // Done before the entity is made, because its constructor reads the status and may start
        // the task on this record.
        if (found != state_.QuestStates.end() && found->second.Task.Id != row.TaskId()) {
            // The table gave the quest another task: the status stays, the task restarts.
            found->second = QuestStateRecord(id, found->second.Status(), row.TaskId());
        } else if (found == state_.QuestStates.end()) {
            found = state_.QuestStates.emplace(id, QuestStateRecord(id, QuestStatus::Disabled, row.TaskId())).first;
        }
        // The record above is kept even when the quest is left out here, so its saved status is
        // not lost.
        if (!CheckTask(row)) continue;
        if (const auto loop = loops.find(id); loop != loops.end()) {
            LogError("[QuestManager] " + std::string(kQuestTable) + ", " + RowText(id) + ", key requiredQuestId: " +
                     (loop->second == id ? std::string("the quest requires itself")
                                         : "the quest requires itself through quest " + std::to_string(loop->second)) +
                     "; it is left out");
            continue;
        }
        auto entity = std::make_unique<QuestEntity>(row, found->second, *factory_);
        entity->OnQuestCompleted.Add(platform::Delegate<void(std::int64_t)>(this, &QuestManager::OnQuestDone));
        entity->OnTaskCompleted.Add(platform::Delegate<void()>(this, &QuestManager::SaveLocal));
        entity->OnTaskProgressChanged.Add(platform::Delegate<void()>(this, &QuestManager::SaveLocal));
        // order_ holds plain pointers; quests_ takes the ownership on the next line, and moving
        // the unique_ptr does not move the entity.
        order_.push_back(entity.get());
        quests_.emplace(id, std::move(entity));
    }
    // Counted after the loop because an entity's constructor can itself turn a quest Completed.
    // From here on OnQuestDone raises the count and CollectQuest lowers it.
    completedCount_ = static_cast<std::int32_t>(
        std::count_if(order_.begin(), order_.end(), [](QuestEntity* q) { return q->Status() == QuestStatus::Completed; }));
}

// Unlocks Disabled quests in table order. Activating one may complete and collect it at once,
// which calls this method again from inside the loop; the status is read afresh for each quest, so
// one already started there is passed over.
void QuestManager::UpdateState() {
    for (QuestEntity* quest : order_) {
        if (quest->Status() != QuestStatus::Disabled) continue;
        const std::vector<std::int64_t>& required = quest->Data().RequiredQuestIds();
        // An empty list or one holding only 0 means no requirement. With 4 and 7 listed, both must
        // be Collected; Completed is not enough.
        const bool none = std::all_of(required.begin(), required.end(), [](std::int64_t id) { return id == 0; });
        const bool met = none || std::all_of(required.begin(), required.end(), [this](std::int64_t id) {
                             QuestEntity* other = GetQuest(id);
                             return other && other->Status() == QuestStatus::Collected;
                         });
        if (met) ActivateQuest(*quest);
    }
}

// SetActive starts the task, so by the time it returns the quest may already have passed through
// OnQuestDone and even CollectQuest.
void QuestManager::ActivateQuest(QuestEntity& quest) {
    if (!quest.SetActive()) return;
    // Its task was already done: it has just turned Completed, and no start is announced.
    if (quest.Status() != QuestStatus::InProgress) return;
    Log("[QuestManager] Quest " + std::to_string(quest.Id()) + " started");
    if (framework::EventManager* bus = Bus()) {
        bus->Publish(NotificationSetEvent(NotificationType::NewQuest, 1));
        bus->Publish(QuestStatusEvent::Started(quest.Id(), QuestType::MainPlot));
        bus->Publish(events::TriggerPair("quest_started", std::to_string(quest.Id())));
    }
    OnQuestStarted.Invoke(quest);
}

void QuestManager::RefreshQuestLists() {
    activeQuests_.clear();
    visibleQuests_.clear();
    for (QuestEntity* quest : order_) {
        if (quest->Status() == QuestStatus::InProgress) activeQuests_.push_back(quest);
        if (quest->Status() == QuestStatus::InProgress || quest->Status() == QuestStatus::Completed)
            visibleQuests_.push_back(quest);
    }
    // Announces the smallest active id for each of the priorities 1 to 3. With quests 12 and 9 at
    // priority 1 and quest 30 at priority 3, it publishes 1 with 9 and 3 with 30, and nothing for
    // priority 2.
    if (framework::EventManager* bus = Bus())
        for (std::int32_t priority = 1; priority <= 3; ++priority) {
            std::optional<std::int64_t> smallest;
            for (IQuestEntity* quest : activeQuests_)
                if (quest->Data().Priority() == priority && (!smallest || quest->Data().Id() < *smallest))
                    smallest = quest->Data().Id();
            if (smallest) bus->Publish(QuestConditionEvent(priority, *smallest));
        }
    OnCollectorsUpdated.Invoke();
    OnActiveQuestsChanged.Invoke();
}

void QuestManager::OnQuestDone(std::int64_t id) {
    QuestEntity* quest = GetQuest(id);
    if (!quest) return;
    // The entity has already written Completed to the record, so this save holds it before any of
    // the manager's listeners run.
    Serialize(true);
    // Must come before a possible automatic collection, which lowers the count again: 0 goes to 1
    // here and back to 0 in CollectQuest.
    ++completedCount_;
    Log("[QuestManager] Quest " + std::to_string(id) + " completed");
    framework::EventManager* bus = Bus();
    OnQuestComplete.Invoke(*quest, QuestType::MainPlot);
    if (bus) bus->Publish(QuestStatusEvent::Completed(id, QuestType::MainPlot));
    if (quest->Data().IsAutoCollect()) {
        // CollectQuest refreshes the lists and publishes the badge itself. If a listener above has
        // already collected the quest, the call returns without a second reward.
        CollectQuest(id);
    } else {
        RefreshQuestLists();
        PublishCompletedBadge();
    }
    // An automatically collected quest is already Collected when this second announcement goes
    // out, so listeners must not expect to find it Completed.
    OnQuestComplete.Invoke(*quest, QuestType::MainPlot);
    if (bus) {
        bus->Publish(QuestStatusEvent::Completed(id, QuestType::MainPlot));
        bus->Publish(events::TriggerPair("quest_completed", std::to_string(id)));
    }
}

void QuestManager::CollectQuest(std::int64_t id) {
    QuestEntity* quest = GetQuest(id);
    if (!quest || quest->Status() != QuestStatus::Completed) return;
    // Set before anything else: UpdateState looks for this status to unlock the quests that
    // follow, and a repeated or nested call for the same id stops at the check above, so the
    // rewards go out once.
    quest->MutableRecord().SetStatus(QuestStatus::Collected);
    Log("[QuestManager] Quest " + std::to_string(id) + " collected");
    UpdateState();
    RefreshQuestLists();
    GrantQuestRewards(quest->Data());
    Serialize(true);
    // Quests completed inside UpdateState have already raised the count. If this quest was the
    // only one waiting and unlocked another that finished at once without automatic collection,
    // the count went from 1 to 2 and now returns to 1, which the badge below shows.
    --completedCount_;
    PublishCompletedBadge();
    if (framework::EventManager* bus = Bus()) bus->Publish(QuestStatusEvent::Collected(id, QuestType::MainPlot));
    // Status, rewards and save are done by now, so a listener that throws a standard exception is
    // logged and the caller can go on, for instance to the second announcement in OnQuestDone.
    try {
        OnQuestCollected.Invoke(*quest);
    } catch (const std::exception& error) {
        LogError("[QuestManager] A listener of quest " + std::to_string(id) + "'s collection failed: " + error.what());
    }
}

void QuestManager::SkipQuest(std::int64_t id) {
    QuestEntity* quest = GetQuest(id);
    // Takes the same path as a finished task, so saving, announcements and automatic collection
    // all follow. IsSkippable demands an InProgress quest with a price above 0; no payment is
    // taken here.
    if (quest && quest->IsSkippable()) quest->OnTaskDone();
}

void QuestManager::PublishCompletedBadge() {
    if (framework::EventManager* bus = Bus()) bus->Publish(NotificationSetEvent(NotificationType::CompleteQuest, completedCount_));
}

// Rewards leave only as bus events. The experience event is sent even for 0, but QuestRef follows
// only when there was an item or some experience: no items and 50 experience send both, no items
// and 0 send only the first.
void QuestManager::GrantQuestRewards(const QuestData& row) {
    framework::EventManager* bus = Bus();
    if (!bus) return;
    const std::string source = "Quest " + std::to_string(row.Id());
    for (const auto& [item, amount] : row.Rewards()) bus->Publish(RewardGrantEvent(item, amount, source));
    bus->Publish(ExperienceGrantEvent(row.Expereince()));
    if (!row.Rewards().empty() || row.Expereince() > 0) bus->Publish(QuestRef(row.Id(), QuestType::MainPlot));
}

} // namespace game
