#pragma once
// Copies quest starts and completions into the triggers "quest_started" and
// "quest_completed" (value: the quest id). The values take effect at the next
// trigger event (the quest manager publishes one right after). Without the
// quest manager or the trigger controller it warns once and does nothing.
//
// The quest manager belongs to the game core's registry; the bridge leaves it
// only while that registry still serves the same manager.

#include "framework/controllers/ModellessController.h"
#include "game/progression/quests/QuestData.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {
class IQuestEntity;
class QuestManager;
}  // namespace game

namespace game::tutorial {

class TutorialTriggerController;

class QuestsTriggerBridge : public framework::ModellessSceneController {
    HF_TYPE_BODY(QuestsTriggerBridge)
public:
    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnQuestStarted(IQuestEntity& quest);
    void OnQuestComplete(IQuestEntity& quest, QuestType type);
    QuestManager* CurrentQuests() const;

    platform::WeakRef<TutorialTriggerController> triggers_;
    QuestManager* quests_ = nullptr;
};
HF_TYPE(QuestsTriggerBridge, "Patterns.Scripts.TutorialSystem.QuestsTriggerBridge",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game::tutorial
