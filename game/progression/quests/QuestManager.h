#pragma once
// The story quests: one row of the quest table and one task each. The manager
// keeps one saved record per quest, unlocks quests whose required quests are
// collected, follows each quest's task through its QuestEntity, turns a quest
// Completed when its task is done (or it is skipped) and Collected when its
// reward is taken, grants the rewards, tells the bus and saves its state under
// "quest_manager_state".
//
// Start-up (the registry drives it): the table loads, the state is read (or made
// fresh: one Disabled record per row), then InternalInit builds the quests,
// unlocks, refreshes the lists and saves. A quest whose task row is missing or
// lacks a key its kind needs is logged naming the table, the row and the key,
// and stays as it was saved (Disabled for a new one), with no task, while the
// other quests build. Collecting or skipping an id that is not a quest of the
// table does nothing.
//
// Without a saved state the older quest chain's progress is carried in; on
// every start the state's version is raised through the migration table's
// steps (QuestMigration.h).
//
// Every completion is announced twice (OnQuestComplete and the Completed status
// event), the second time after the automatic collection or list refresh; the
// dialogue queue and the quest popups are built on that order.
//
// Main thread only; calls nest (a collection unlocks quests, an unlocked quest
// may complete and be collected at once); the entities are only read then.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/config/QuestMigration.h"
#include "game/building/window/IQuestTipQuests.h"
#include "game/core/state/SavedStateManager.h"
#include "game/map/locations/IMapQuests.h"
#include "game/progression/quests/QuestData.h"
#include "game/progression/quests/QuestEntity.h"
#include "platform/runtime/Event.h"

namespace framework {
class EventManager;
}

namespace game {

class TaskFactory;

class QuestManager final : public SavedStateManager<QuestManagerState>, public IMapQuests, public IQuestTipQuests {
    HF_TYPE_BODY(QuestManager)
public:
    static constexpr const char* kSaveKey = "quest_manager_state";
    QuestManager();
    ~QuestManager() override;

    std::string_view SaveKey() const override { return kSaveKey; }

    const QuestData* GetQuestData(std::int64_t questId) const;
    bool IsQuestDisabled(std::int64_t id) const { return HasStatus(id, QuestStatus::Disabled); }
    bool IsQuestInProgress(std::int64_t id) const { return HasStatus(id, QuestStatus::InProgress); }
    bool IsQuestCompleted(std::int64_t id) const override { return HasStatus(id, QuestStatus::Completed); }
    bool IsQuestCollected(std::int64_t id) const { return HasStatus(id, QuestStatus::Collected); }
    bool HasActiveQuests() const { return !activeQuests_.empty(); }

    const std::vector<IQuestEntity*>& ActiveQuests() const { return activeQuests_; }
    std::vector<std::int64_t> ActiveQuestIds() const override;
    platform::Event<IQuestEntity&>& QuestStarted() override { return OnQuestStarted; }
    const std::vector<IQuestEntity*>& VisibleQuests() const { return visibleQuests_; }
    std::vector<QuestEntity*> ActiveQuestEntities() const;
    // Every entity, in table order.
    std::vector<QuestEntity*> AllQuests() const;
    QuestEntity* GetQuest(std::int64_t id) const;
    // The saved records whose status is Collected, rows or not.
    std::vector<const QuestStateRecord*> CollectedQuestStates() const;
    std::int32_t CompletedCount() const { return completedCount_; }
    const QuestManagerState& State() const { return state_; }

    void CollectQuest(std::int64_t id);
    void SkipQuest(std::int64_t id);

    // For the quest tips on UI objects (served once the quests are built).
    std::optional<Head> FirstVisibleQuest() const override;
    platform::Event<>& QuestListsUpdated() override { return OnCollectorsUpdated; }

    platform::Event<IQuestEntity&> OnQuestStarted;
    platform::Event<IQuestEntity&, QuestType> OnQuestComplete;
    platform::Event<IQuestEntity&> OnQuestCollected;
    platform::Event<> OnCollectorsUpdated;
    // After every rebuild of the in-progress list (a quest started, done or skipped).
    platform::Event<> OnActiveQuestsChanged;
    void AddActiveQuestsChanged(platform::Delegate<void()> listener) { OnActiveQuestsChanged.Add(std::move(listener)); }
    void RemoveActiveQuestsChanged(const platform::Delegate<void()>& listener) { OnActiveQuestsChanged.Remove(listener); }

protected:
    void LoadData() override;
    void CreateNewState() override;
    // No saved state: builds one from the older quest chain's progress, when
    // at least one of its quests is done (QuestManagerMigration.cpp).
    void MigrateOldSystemState(bool& succeed) override;
    // Raises the state's version step by step, applying each step's rules.
    void Migrate() override;
    void InternalInit() override;

private:
    bool HasStatus(std::int64_t id, QuestStatus status) const;
    framework::EventManager* Bus() const;
    void BuildQuests();
    // False (and logged) when the quest's task cannot be built.
    bool CheckTask(const QuestData& row);
    void UpdateState();
    void ActivateQuest(QuestEntity& quest);
    void RefreshQuestLists();
    void OnQuestDone(std::int64_t id);
    void PublishCompletedBadge();
    void GrantQuestRewards(const QuestData& row);
    void SaveLocal() { Serialize(false); }
    void SetHomeTutorialCompleted(bool completed);
    // The record of id, made from its row when it has none; null without a row.
    QuestStateRecord* RecordOrNew(std::int64_t id);
    void ApplyMigrationRows(const std::vector<framework::QuestManagerMigrationData>& rows);

    std::map<std::int64_t, QuestData> table_;
    // The quest ids in the order of the table's rows.
    std::vector<std::int64_t> tableOrder_;
    TaskFactory* factory_ = nullptr;
    // Entities by id; order_ holds them in table order.
    std::map<std::int64_t, std::unique_ptr<QuestEntity>> quests_;
    std::vector<QuestEntity*> order_;
    std::vector<IQuestEntity*> activeQuests_;
    std::vector<IQuestEntity*> visibleQuests_;
    std::int32_t completedCount_ = 0;
};
HF_TYPE(QuestManager, "Survival.CoreLogic.Quests.QuestManager", HF_BASES(StateManagerBase), .module = "Game")

} // namespace game
