/*
 * Keeps the latest radiation value and uses it both to show or hide the icon and to fill in the
 * popup's translated text. Initialize reads the starting value and later ones arrive by event;
 * both go through Apply, so text and visibility stay in step.
 */
#include "screens/hud/effects/RadiationEffectIcon.h"

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/player/PlayerBus.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace game::hud {

std::string RadiationEffectIcon::GeneratePopupDescription() const {
    const std::string text = platform::LocalizationManager::GetTranslation(kDescriptionTerm);
    try {
        return platform::Format(text, radiation_);
    } catch (const std::exception& error) {
        // A translation with stray braces must not break the popup.
        platform::Log::Exception(error, this);
        return text;
    }
}

void RadiationEffectIcon::Initialize() {
    GameManager* manager = GameManager::Instance();
    // The event brings later values, so a level already present at the start has to be read here;
    // without a manager it counts as 0 and the icon hides.
    Apply(manager ? manager->Stats().Radiation() : 0.0f);
}

void RadiationEffectIcon::Subscribe() {
    if (framework::EventManager* bus = PlayerBus()) {
        bus->Subscribe<RadiationChangedEvent>(this, &RadiationEffectIcon::OnRadiationChanged);
        bus_ = bus;
    }
}

void RadiationEffectIcon::Unsubscribe() {
    if (framework::EventManager* bus = bus_.Get())
        bus->Unsubscribe<RadiationChangedEvent>(this, &RadiationEffectIcon::OnRadiationChanged);
    bus_.Reset();
}

void RadiationEffectIcon::OnRadiationChanged(const RadiationChangedEvent& e) { Apply(e.Radiation); }

void RadiationEffectIcon::Apply(float radiation) {
    // Stored even when the icon hides, because a popup still open for it reads this value at its
    // next rewrite.
    radiation_ = radiation;
    SetActive(radiation != 0);
}

} // namespace game::hud
