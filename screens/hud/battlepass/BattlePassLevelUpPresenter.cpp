/*
 * Listens at two levels: to the controller's Changed, which republishes the badge and checks for a
 * switch of pass, and to each level of the followed pass, whose events become NoticeRequested
 * calls. Inject has to run first, since the other steps reach the controller through the reference
 * it sets. Unsubscribe drops both kinds of subscription and forgets the pass, so that a later
 * Subscribe hooks the levels again.
 */
#include "screens/hud/battlepass/BattlePassLevelUpPresenter.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"

namespace game::hud {

void BattlePassLevelUpPresenter::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager())
        battlePass_ = platform::WeakRef<BattlePassController>(controllers->Get<BattlePassController>());
}

void BattlePassLevelUpPresenter::Initialize() { PublishBadge(); }

void BattlePassLevelUpPresenter::PublishBadge() {
    const BattlePassController* controller = Controller();
    // The badge value is a flag, not a count: three waiting rewards still publish 1.
    const bool waiting = controller && controller->CountCollectable(controller->Current()) > 0;
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(NotificationSetEvent(NotificationType::BattlePass, waiting ? 1 : 0));
}

void BattlePassLevelUpPresenter::Subscribe() {
    if (BattlePassController* controller = Controller())
        changed_ = controller->Changed.Connect([this] { OnChanged(); });
    FollowActive();
}

void BattlePassLevelUpPresenter::Unsubscribe() {
    changed_.Disconnect();
    levels_.clear();
    followed_ = platform::WeakRef<BattlePassEntity>();
}

void BattlePassLevelUpPresenter::OnChanged() {
    PublishBadge();
    FollowActive();
}

void BattlePassLevelUpPresenter::FollowActive() {
    const BattlePassController* controller = Controller();
    BattlePassEntity* active = controller ? controller->Current() : nullptr;
    // The same pass returns early, so its level handlers aren't rebuilt on each change; with no
    // current pass, the handlers and followed_ stay as they are.
    if (!active || active == followed_.Get()) return;
    levels_.clear();  // ends the handlers on the old pass's levels
    for (const auto& [number, level] : active->Levels()) {
        // A level's experience set back to its full amount on completion gains nothing.
        levels_.push_back(level->ExperienceGained.Connect([this](std::int32_t amount) {
            if (amount > 0) NoticeRequested.Invoke(amount, std::string(kGainTerm));
        }));
        levels_.push_back(level->ReachedUpdated.Connect([this](BattlePassLevelEntity& reached) {
            if (reached.IsReached()) NoticeRequested.Invoke(0, std::string(kLevelUpTerm));
        }));
    }
    followed_ = platform::WeakRef<BattlePassEntity>(active);
}

}  // namespace game::hud
