/*
 * Fills the child views from one quest, or switches to the empty state when the quest is null;
 * each child reference is checked on its own, so an unset one is skipped.
 */
#include "screens/hud/quests/QuestWindowInfoController.h"

#include "game/progression/quests/IQuestInfo.h"

namespace game::hud {

void QuestWindowInfoController::Inject(const RewardIconCatalog* catalog) {
    if (QuestWindowGoalInfoController* goal = goalInfo.Get()) goal->Inject(catalog);
    if (QuestWindowRewardsController* block = rewards.Get()) block->Inject(catalog);
}

void QuestWindowInfoController::Show(IQuestInfo* quest, QuestType kind) {
    if (platform::GameObject* object = emptyState.Get()) object->SetActive(quest == nullptr);
    if (platform::GameObject* object = details.Get()) object->SetActive(quest != nullptr);
    QuestWindowRewardsController* block = rewards.Get();
    // Turned on before the block's own Show below, which may turn it off again for a quest with
    // nothing to give; setting it afterwards would undo that.
    if (block) block->GetGameObject().SetActive(quest != nullptr);
    if (!quest) {
        if (QuestWindowEmptyLabelController* label = emptyLabel.Get()) label->Show(kind);
        // The goal line forgets the dropped quest.
        if (QuestWindowGoalInfoController* goal = goalInfo.Get()) goal->Clear();
        return;
    }
    if (platform::Text* text = description.Get()) text->SetText(quest->Description());
    if (QuestWindowHintBlockController* hint = hintBlock.Get()) hint->Show(quest->Hint());
    if (QuestWindowGoalInfoController* goal = goalInfo.Get()) goal->Show(quest);
    if (block) block->Show(*quest);
}

}  // namespace game::hud
