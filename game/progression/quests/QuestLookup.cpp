/*
 * Finds the quest, notification and dialogue managers through the current GameCore on each call
 * and keeps no pointer to them, so callers must handle null.
 */
#include "game/progression/quests/QuestLookup.h"

#include "game/core/GameCore.h"
#include "game/progression/dialogue/DialogueManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/notifications/NotificationsManager.h"

namespace game {

QuestManager* QuestLookup::GetQuestManager() const {
    GameCore* core = GameCore::Instance();
    return core ? core->FindManager<QuestManager>() : nullptr;
}

NotificationsManager* QuestLookup::GetNotificationsManager() const {
    GameCore* core = GameCore::Instance();
    return core ? core->FindManager<NotificationsManager>() : nullptr;
}

DialogueManager* QuestLookup::GetDialogueManager() const {
    GameCore* core = GameCore::Instance();
    return core ? core->FindManager<DialogueManager>() : nullptr;
}

// The returned row belongs to the manager's table, so the pointer must not be kept beyond the
// manager's life or a reload of its data.
const QuestData* QuestLookup::GetQuestData(std::int64_t questId) const {
    const QuestManager* quests = GetQuestManager();
    return quests ? quests->GetQuestData(questId) : nullptr;
}

} // namespace game
