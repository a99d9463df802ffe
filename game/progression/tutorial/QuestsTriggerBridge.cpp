/*
 * Passes quest ids from the quest manager's events to the tutorial triggers. Inject fetches the
 * trigger controller and must precede Subscribe, which finds the manager and adds two handlers;
 * Unsubscribe takes them off again. The manager is held as a raw pointer, kept only while the
 * handlers are attached.
 */
#include "game/progression/tutorial/QuestsTriggerBridge.h"

#include <string>

#include "framework/controllers/ControllersManager.h"
#include "game/core/GameCore.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/tutorial/TriggerTypesConstants.h"
#include "game/progression/tutorial/TutorialTriggerController.h"
#include "platform/runtime/Log.h"

namespace game::tutorial {

QuestManager* QuestsTriggerBridge::CurrentQuests() const {
    GameCore* core = GameCore::Instance();
    return core ? core->FindManager<QuestManager>() : nullptr;
}

void QuestsTriggerBridge::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager())
        triggers_ = controllers->Get<TutorialTriggerController>();
}

void QuestsTriggerBridge::Subscribe() {
    quests_ = CurrentQuests();
    if (!quests_ || !triggers_.Get()) {
        platform::Log::Warning("[Tutorial] QuestsTriggerBridge: no quest manager or trigger controller; quest triggers "
                               "are not bridged");
        // Null tells Unsubscribe that no handler was added.
        quests_ = nullptr;
        return;
    }
    quests_->OnQuestStarted.Add(platform::Delegate<void(IQuestEntity&)>(this, &QuestsTriggerBridge::OnQuestStarted));
    quests_->OnQuestComplete.Add(
        platform::Delegate<void(IQuestEntity&, QuestType)>(this, &QuestsTriggerBridge::OnQuestComplete));
}

void QuestsTriggerBridge::Unsubscribe() {
    // A registry rebuilt since then has a manager that never heard of us.
    if (quests_ && quests_ == CurrentQuests()) {
        // The comparison above comes before any use of the pointer, because the stored manager may
        // no longer exist.
        quests_->OnQuestStarted.Remove(
            platform::Delegate<void(IQuestEntity&)>(this, &QuestsTriggerBridge::OnQuestStarted));
        quests_->OnQuestComplete.Remove(
            platform::Delegate<void(IQuestEntity&, QuestType)>(this, &QuestsTriggerBridge::OnQuestComplete));
    }
    quests_ = nullptr;
}

void QuestsTriggerBridge::OnQuestStarted(IQuestEntity& quest) {
    // Trigger values are text, so quest 12 is written as "12".
    if (TutorialTriggerController* triggers = triggers_.Get())
        triggers->SetTriggerValue(TriggerTypesConstants::QuestStarted, std::to_string(quest.Data().Id()));
}

// The quest's type plays no part: completions of every type reach the same trigger.
void QuestsTriggerBridge::OnQuestComplete(IQuestEntity& quest, QuestType /*type*/) {
    if (TutorialTriggerController* triggers = triggers_.Get())
        triggers->SetTriggerValue(TriggerTypesConstants::QuestCompleted, std::to_string(quest.Data().Id()));
}

}  // namespace game::tutorial
