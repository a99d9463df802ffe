/*
 * Supplies the energy controller's infinite-energy period and a configurable description to the
 * date icon base. Subscribe and Unsubscribe tie the icon to energy events on the player's bus, and
 * such an event refreshes it.
 */
#include "screens/hud/effects/InfiniteEnergyIcon.h"

#include "framework/events/EventManager.h"
#include "game/core/events/ProgressEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/player/PlayerBus.h"
#include "platform/localization/LocalizationManager.h"

namespace game::hud {

std::int64_t InfiniteEnergyIcon::StartDate() const {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Energy().InfiniteEnergyStartTime() : 0;
}

std::int64_t InfiniteEnergyIcon::EndDate() const {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Energy().InfiniteEnergyEndTime() : 0;
}

std::string InfiniteEnergyIcon::DescriptionText() const {
    // An unset term skips the translation lookup, so the popup shows just the time left.
    return descriptionTerm.empty() ? std::string() : platform::LocalizationManager::GetTranslation(descriptionTerm);
}

void InfiniteEnergyIcon::Subscribe() {
    if (framework::EventManager* bus = PlayerBus()) {
        bus->Subscribe<EnergyStateChangedEvent>(this, &InfiniteEnergyIcon::OnEnergyState);
        bus_ = bus;
    }
}

void InfiniteEnergyIcon::Unsubscribe() {
    // A bus that is already gone yields null here and needs no unsubscribing; after the reset a
    // second call does nothing.
    if (framework::EventManager* bus = bus_.Get())
        bus->Unsubscribe<EnergyStateChangedEvent>(this, &InfiniteEnergyIcon::OnEnergyState);
    bus_.Reset();
}

} // namespace game::hud
