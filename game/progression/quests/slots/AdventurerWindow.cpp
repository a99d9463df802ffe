/*
 * Decides what using the window does, by asking the scene's quest slots. A finished slot is
 * collected at once; otherwise the quest popup opens. Either way the interaction is announced at
 * the end, except when the scene has no quest slots.
 */
#include "game/progression/quests/slots/AdventurerWindow.h"

#include "game/progression/quests/slots/Quest.h"
#include "platform/runtime/Log.h"

namespace game {

void AdventurerWindow::Interact() {
    InteractableObject::Interact();
    Quest* quest = Quest::Instance();
    if (!quest) {
        platform::Log::Error(Name() + ": no quest slots in the scene; the adventurer has nothing to say", this);
        return;
    }
    if (const std::int32_t blueprint = quest->FindFinishedQuest(); blueprint != -1) {
        // Read before collecting, because CollectFinishedQuest sets the finished index back to -1.
        const int index = quest->FinishedQuestIndex();
        quest->CollectFinishedQuest();
        platform::Log::Info("[Quest] the adventurer's quest " + std::to_string(index) + " is delivered", this);
    } else {
        quest->ShowQuestPopup();
    }
    NotifyInteracted();
}

} // namespace game
