/*
 * Opens the quest window on the raiders' quests, or logs a warning when there is no window.
 */
#include "game/progression/raiders/RaiderQuests.h"

#include "game/progression/tutorial/allquests/QuestUIWindowController.h"

namespace game {

void RaiderQuests::ShowQuest() {
    // Counted before the window lookup, so requests that open nothing count too.
    ++shown;
    QuestUIWindowController* window = QuestUIWindowController::Instance();
    if (!window) {
        platform::Log::Warning("[Raiders] no quest window to show the raiders' quests in");
        return;
    }
    platform::Log::Info("[Raiders] the quest window opens on the raiders' quests");
    window->ShowQuest(QuestType::Raiders);
}

}  // namespace game
