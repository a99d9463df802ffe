/*
 * Destroys the prop's object on wake when its quest is completed or collected. The question is
 * asked once: nothing here listens to the quests, so a prop already standing is not removed by
 * this class when its quest ends during the visit.
 */
#include "game/progression/tutorial/home/TutorialQuestProp.h"

#include <string>

#include "game/core/GameCore.h"
#include "game/progression/quests/QuestManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace game {

bool TutorialQuestProp::Wanted() const {
    GameCore* core = GameCore::Instance();
    const QuestManager* quests = core ? core->FindManager<QuestManager>() : nullptr;
    // Without the quests (a scene opened on its own) the prop stays.
    if (!quests) return true;
    return !quests->IsQuestCompleted(questId) && !quests->IsQuestCollected(questId);
}

void TutorialQuestProp::Awake() {
    if (Wanted()) return;
    platform::Log::Info("[HomeTutorial] " + GetGameObject().Name() + " is gone: quest " + std::to_string(questId) +
                            " is done",
                        this);
    platform::Destroy(GetGameObject());
}

}  // namespace game
