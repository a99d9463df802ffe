// The quest manager's migrations: the older chain's progress into a first
// quest state, and the version steps of the migration table.
#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/state/AppVersionState.h"
#include "game/core/state/QuestMigrationDataManager.h"
#include "game/core/state/StateManagersRegistry.h"
#include "game/core/state/TutorialManager.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/QuestMigration.h"
#include "ui/events/UiEventRecords.h"

namespace game {
namespace {

using framework::QuestStateVersion;

// The first manager in registry order that casts to T wins; a null registry or no match gives
// null, which callers must check.
template <class T>
T* FindManager(const StateManagersRegistry* registry) {
    if (!registry) return nullptr;
    for (StateManagerBase* manager : registry->Managers())
        if (auto* typed = dynamic_cast<T*>(manager)) return typed;
    return nullptr;
}

bool FirstLaunchWasTheOldestBuild() {
    return AppVersionState::FirstLaunchVersion().value_or("") == QuestMigration::kFirstLaunchVersion;
}

// Keep these in ascending order: Migrate raises the version to each step it applies and passes
// over steps not above it, so a later step placed first would shut out the earlier ones.
constexpr QuestStateVersion kSteps[] = {QuestStateVersion::Patch_0_1_422, QuestStateVersion::V_0_1_432,
                                        QuestStateVersion::V_0_4_2,       QuestStateVersion::V_0_4_5,
                                        QuestStateVersion::V_0_4_6,       QuestStateVersion::V_0_4_9};

} // namespace

void QuestManager::SetHomeTutorialCompleted(bool completed) {
    if (TutorialManager* tutorial = FindManager<TutorialManager>(CoreManager()))
        tutorial->SetHomeTutorialCompleted(completed);
}

// Gives null only when the id has neither a record nor a quest row. A new record starts as
// Disabled with the row's task id, and callers then set the status they need.
QuestStateRecord* QuestManager::RecordOrNew(std::int64_t id) {
    if (auto found = state_.QuestStates.find(id); found != state_.QuestStates.end()) return &found->second;
    const QuestData* row = GetQuestData(id);
    if (!row) return nullptr;
    return &state_.QuestStates.emplace(id, QuestStateRecord(id, QuestStatus::Disabled, row->TaskId())).first->second;
}

// Each early return leaves succeed false. Without older entries nothing is touched; with entries
// of which none is done, only the home tutorial flag is written, as not completed. After a partial
// read the entries gathered before the error still count.
void QuestManager::MigrateOldSystemState(bool& succeed) {
    succeed = false;
    const QuestMigration::OldProgress old =
        QuestMigration::ReadOldProgress(PrefsStore::GetString(QuestMigration::kMiaQuestsKey, ""));
    if (!old.error.empty())
        LogWarning("[QuestManager] The older quest progress under '" + std::string(QuestMigration::kMiaQuestsKey) +
                   "' was read only in part: " + old.error);
    if (old.done.empty()) return;
    bool anyDone = false;
    for (const auto& [index, done] : old.done) anyDone = anyDone || done;
    SetHomeTutorialCompleted(anyDone);
    if (!anyDone) return;
    // The loop below only changes records that are already in the state, so the new state has to
    // be in place first.
    CreateNewState();
    std::int32_t completed = 0;
    for (auto& [id, record] : state_.QuestStates) {
        bool done = QuestMigration::IsAlwaysDoneEarlyQuest(id);
        if (!done) {
            const QuestData* row = GetQuestData(id);
            // An older index that the progress lacks counts as not done.
            done = row && !row->oldIds.empty();
            // Every older index of the row must be done: with oldIds 3 and 5 and only 3 done, the
            // quest keeps the status the new state gave it.
            for (std::size_t i = 0; done && row && i < row->oldIds.size(); ++i) {
                const auto found = old.done.find(static_cast<std::int32_t>(row->oldIds[i]));
                done = found != old.done.end() && found->second;
            }
        }
        if (done) {
            record.SetStatus(QuestStatus::Completed);
            ++completed;
        }
    }
    Log("[QuestManager] Older quest progress migrated: " + std::to_string(completed) + " quests completed");
    succeed = true;
}

void QuestManager::Migrate() {
    const bool oldestBuild = FirstLaunchWasTheOldestBuild();
    if (state_.version < static_cast<std::int32_t>(QuestStateVersion::Patch_0_1_422)) {
        // Raised for the oldest build too, so this block is not entered again for the same state.
        state_.version = static_cast<std::int32_t>(QuestStateVersion::Patch_0_1_422);
        if (!oldestBuild) {
            for (auto& [id, record] : state_.QuestStates)
                // A quest whose reward was already taken keeps it taken.
                if (QuestMigration::IsAlwaysDoneEarlyQuest(id) && record.Status() != QuestStatus::Collected)
                    record.SetStatus(QuestStatus::Completed);
            SetHomeTutorialCompleted(true);
        }
    }
    if (oldestBuild) return;
    const auto* migrations = FindManager<QuestMigrationDataManager>(CoreManager());
    for (const QuestStateVersion step : kSteps) {
        if (state_.version >= static_cast<std::int32_t>(step)) continue;
        const framework::QuestMigrationEntity* entity = nullptr;
        // A step without a table entry leaves the version alone, so a later call tries it again
        // unless a higher step has raised the version past it by then.
        if (!migrations || !migrations->TryGetMigration(step, entity)) continue;
        ApplyMigrationRows(entity->questManagerMigrationData);
        state_.version = static_cast<std::int32_t>(step);
        Log("[QuestManager] Quest state raised to version " + std::to_string(state_.version));
    }
}

// Works in two passes: rules are applied and published in row order, then the noted statuses are
// written again. A Collected status is set at once, so a later row for that quest already sees it,
// while a reset is only noted and takes effect in the second pass.
void QuestManager::ApplyMigrationRows(const std::vector<framework::QuestManagerMigrationData>& rows) {
    framework::EventManager* bus = Bus();
    std::vector<std::pair<std::int64_t, QuestStatus>> changes;
    for (const framework::QuestManagerMigrationData& row : rows) {
        const auto target = state_.QuestStates.find(row.id);
        if (target == state_.QuestStates.end()) continue;
        const QuestStatus status = target->second.Status();
        if (status == QuestStatus::Completed || status == QuestStatus::Collected) {
            // All replacing ids are checked before the first one changes, so a rule applies whole
            // or not at all, and RecordOrNew below has a record or a row to work from.
            bool known = true;
            for (const std::int64_t id : row.replacingIds)
                if (!state_.QuestStates.contains(id) && !GetQuestData(id)) {
                    LogError("[QuestManager] Architecture.Core.Config.QuestManagerMigrationData, version " +
                             std::to_string(static_cast<std::int32_t>(row.version)) + ", row " +
                             std::to_string(row.id) + ", key replacingIds: quest " + std::to_string(id) +
                             " has no row; the rule is skipped");
                    known = false;
                }
            if (!known) continue;
            for (const std::int64_t id : row.replacingIds) {
                changes.emplace_back(id, QuestStatus::Collected);
                // Set before the events go out, so a listener that reads the state finds
                // Collected. Without a bus the statuses still change.
                RecordOrNew(id)->SetStatus(QuestStatus::Collected);
                if (bus) {
                    bus->Publish(QuestStatusEvent::Completed(id, QuestType::MainPlot));
                    bus->Publish(events::TriggerPair("quest_completed", std::to_string(id)));
                }
            }
        }
        if (row.resetIfInProgress && status == QuestStatus::InProgress) changes.emplace_back(row.id, QuestStatus::Disabled);
    }
    // Listeners may have changed statuses during publishing, so the noted ones are written last,
    // and later entries win: if row 20 is in progress and notes Disabled, and a later row 30 then
    // collects 20, quest 20 ends Collected.
    for (const auto& [id, status] : changes)
        if (QuestStateRecord* record = RecordOrNew(id)) record->SetStatus(status);
}

} // namespace game
