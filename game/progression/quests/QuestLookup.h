#pragma once
// Gives scene code the story quests without holding them: the game core's
// quest manager (and its dialogue queue), or none while the core's registry does not exist, and a
// quest's data by id.

#include <cstdint>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class DialogueManager;
class NotificationsManager;
class QuestManager;
struct QuestData;

class QuestLookup : public framework::ModellessSceneController {
    HF_TYPE_BODY(QuestLookup)
public:
    QuestManager* GetQuestManager() const;
    // The quest reminders, or none as above.
    NotificationsManager* GetNotificationsManager() const;
    // The queue of the dialogues of completed quests, or none as above.
    DialogueManager* GetDialogueManager() const;
    // Null without a manager or without such a quest.
    const QuestData* GetQuestData(std::int64_t questId) const;
};
HF_TYPE(QuestLookup, "Survival.CoreLogic.Quests.QuestLookup", HF_BASES(framework::ModellessSceneController),
        .module = "Game")

} // namespace game
