/*
 * Feeds the experience controller's boost period to the date icon base, which takes the time left
 * from it. A boost event on the player's bus triggers a refresh without waiting for the next
 * frame.
 */
#include "screens/hud/effects/ExperienceBoostIcon.h"

#include "framework/events/EventManager.h"
#include "game/core/events/ProgressEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/player/PlayerBus.h"
#include "platform/localization/LocalizationManager.h"

namespace game::hud {

std::int64_t ExperienceBoostIcon::StartDate() const {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Experience().ExperienceStartTime() : 0;
}

std::int64_t ExperienceBoostIcon::EndDate() const {
    GameManager* manager = GameManager::Instance();
    // Without a manager both dates are 0, so with a positive clock the remaining time is negative
    // and the popup writes it as 0.
    return manager ? manager->Experience().ExperienceEndTime() : 0;
}

std::string ExperienceBoostIcon::DescriptionText() const {
    return platform::LocalizationManager::GetTranslation(kDescriptionTerm);
}

void ExperienceBoostIcon::Subscribe() {
    if (framework::EventManager* bus = PlayerBus()) {
        bus->Subscribe<ExperienceBoostChangedEvent>(this, &ExperienceBoostIcon::OnBoostChanged);
        // Kept so that Unsubscribe reaches the bus subscribed to, whatever PlayerBus returns by
        // then.
        bus_ = bus;
    }
}

void ExperienceBoostIcon::Unsubscribe() {
    if (framework::EventManager* bus = bus_.Get())
        bus->Unsubscribe<ExperienceBoostChangedEvent>(this, &ExperienceBoostIcon::OnBoostChanged);
    bus_.Reset();
}

} // namespace game::hud
