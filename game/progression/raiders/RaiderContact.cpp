/*
 * Runs the talk with the raiders as a small state machine over the status held by the game
 * manager's raider controller. Propose picks the answer for the present status and makes the step
 * to handed-out quests; Agree makes the step from finished quests to the accepted job. Neither
 * makes the move from handed out to done. The object serves itself as IRaiderContact from Awake
 * until OnDestroy, and both methods do nothing without a game manager.
 */
#include "game/progression/raiders/RaiderContact.h"

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/progression/raiders/IRaiderDialog.h"
#include "game/progression/raiders/RaiderEvents.h"
#include "game/progression/raiders/RaiderQuests.h"
#include "game/progression/raiders/RaiderShareController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

framework::EventManager* GameBus() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Bus() : nullptr;
}

}  // namespace

// Null when nothing is served, and also when the served contact is of another class.
RaiderContact* RaiderContact::Instance() { return dynamic_cast<RaiderContact*>(IRaiderContact::Current()); }

void RaiderContact::Awake() { IRaiderContact::Serve(this); }

void RaiderContact::OnDestroy() {
    // Another contact may have been served since, and it must stay registered.
    if (IRaiderContact::Current() == this) IRaiderContact::Serve(nullptr);
}

void RaiderContact::ShowDialog(const char* text, bool isAgree) {
    IRaiderDialog* dialog = IRaiderDialog::Current();
    if (!dialog) {
        platform::Log::Error("[Raiders] no raider dialog in the scene; the raiders stay silent", this);
        return;
    }
    dialog->Show(kTitle, text, isAgree);
}

void RaiderContact::Propose() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    GameManagerRaiderController& raiders = manager->Raiders();
    switch (raiders.RaiderStatus()) {
    case kNoContact:
    case kEarlyContact:
        // A missing dialog is only logged, so the quests are still set up and the status moves on;
        // in that status Propose shows the quest instead of setting them up again.
        ShowDialog(kQuestsText, false);
        RaiderQuests::Current().SetupQuests();
        raiders.SetRaiderStatus(kQuestsHandedOut);
        break;
    case kQuestsHandedOut:
        RaiderQuests::Current().ShowQuest();
        break;
    case kQuestsDone:
        ShowDialog(kProposalText, true);
        break;
    case kJobAccepted:
        ShowDialog(kGoodLuck, false);
        break;
    case kAtEventSite:
        if (framework::EventManager* bus = GameBus()) bus->Publish(ReputationShopState(true, true));
        break;
    default:
        PublishRaiderMessage(kNoJob);
        break;
    }
}

void RaiderContact::Agree() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    platform::Log::Info("agreeButton Clicked", this);
    // Only the proposal (20) is accepted: the state never moves back.
    if (manager->Raiders().RaiderStatus() != kQuestsDone) return;
    // The status changes first, so the quest update and the event's listeners can already see the
    // job as accepted, and a second click fails the check above.
    manager->Raiders().SetRaiderStatus(kJobAccepted);
    RaiderQuests::Current().UpdateRaiderQuests();
    PublishRaiderMessage(kGoodLuck);
    if (framework::EventManager* bus = GameBus()) bus->Publish(NeedGenerateReputationShopEvent());
}

}  // namespace game
