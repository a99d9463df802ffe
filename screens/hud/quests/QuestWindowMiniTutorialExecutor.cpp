/*
 * Decides from the game core's state whether the tutorial is due, and passes its completion back
 * there.
 */
#include "screens/hud/quests/QuestWindowMiniTutorialExecutor.h"

#include "game/core/GameCore.h"
#include "game/core/state/TutorialManager.h"
#include "game/progression/quests/QuestManager.h"

namespace game::hud {

bool QuestWindowMiniTutorialExecutor::NeedToShowTutorial() const {
    GameCore* core = GameCore::Instance();
    TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr;
    // A missing tutorial manager does not hold the tutorial back, but a missing core or quest
    // manager does, since the last check needs active quests.
    if (tutorial && tutorial->IsQuestWindowTutorialCompleted()) return false;
    QuestManager* quests = core ? core->FindManager<QuestManager>() : nullptr;
    return quests && quests->HasActiveQuests();
}

void QuestWindowMiniTutorialExecutor::CompleteTutorial() {
    GameCore* core = GameCore::Instance();
    if (TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr) tutorial->CompleteQuestWindowTutorial();
}

}  // namespace game::hud
