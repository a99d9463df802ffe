/*
 * Decides for four windows whether their mini-tutorial still has to show, and records it as done.
 * The state stays in the next-day manager and the core's tutorial manager, asked anew at each
 * call. Where a needed manager is missing, the answer is no and there is nothing to record.
 */
#include "screens/hud/tutorial/WindowMiniTutorialExecutors.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/state/TutorialManager.h"
#include "game/progression/nextday/NextDayEvents.h"
#include "game/progression/nextday/NextDayManager.h"
#include "screens/hud/nextday/NextDayViews.h"

namespace game::hud {
namespace {
TutorialManager* Tutorial() {
    GameCore* core = GameCore::Instance();
    return core ? core->GetTutorialManager() : nullptr;
}
bool NextDayActive() {
    NextDayManager* manager = FindNextDayManager();
    return manager && manager->State().IsActive;
}
}  // namespace

// Ends for good once the shown mark is set: an active next day with IsTutorialShown true gives
// false.
bool NextDayMiniTutorial::NeedToShowTutorial() const {
    NextDayManager* manager = FindNextDayManager();
    return manager && manager->State().IsActive && !manager->State().IsTutorialShown;
}
void NextDayMiniTutorial::CompleteTutorial() {
    if (NextDayManager* manager = FindNextDayManager()) manager->MarkTutorialShown();
}

bool CraftWindowMiniTutorialExecutor::NeedToShowTutorial() const {
    TutorialManager* tutorial = Tutorial();
    return tutorial && !tutorial->IsCraftWindowMiniTutorialCompleted();
}
void CraftWindowMiniTutorialExecutor::CompleteTutorial() {
    if (TutorialManager* tutorial = Tutorial()) tutorial->CompleteCraftWindowMiniTutorial();
}

bool InventoryMiniTutorialExecutor::NeedToShowTutorial() const {
    TutorialManager* tutorial = Tutorial();
    return tutorial && !tutorial->IsInventoryMiniTutorialCompleted();
}
void InventoryMiniTutorialExecutor::CompleteTutorial() {
    if (TutorialManager* tutorial = Tutorial()) tutorial->CompleteInventoryMiniTutorial();
}

// Needs both managers: the record is in TutorialManager, but unlike the craft and bag ones it also
// waits for an active next day.
bool MailBoxTutorial::NeedToShowTutorial() const {
    TutorialManager* tutorial = Tutorial();
    return tutorial && NextDayActive() && !tutorial->IsMailBoxBarMiniTutorialCompleted();
}
void MailBoxTutorial::CompleteTutorial() {
    if (TutorialManager* tutorial = Tutorial()) tutorial->CompleteMailBoxBarMiniTutorial();
    // Recorded before the event goes out, so a listener that asks finds it done. Step defaults to
    // 3.
    if (GameCore* core = GameCore::Instance(); core && core->Bus()) core->Bus()->Publish(NextDayEventTutorial(Step));
}

}  // namespace game::hud
