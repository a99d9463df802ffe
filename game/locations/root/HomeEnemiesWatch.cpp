/*
 * Takes a snapshot of the home's creatures after a wait and follows their deaths; each death tests
 * the whole snapshot again, and the player flag is set once nobody in it is left alive. Creatures
 * registered after the snapshot are not counted. Since only a death starts the test, an empty
 * snapshot does not set the flag.
 */
#include "game/locations/root/HomeEnemiesWatch.h"

#include <algorithm>

#include "game/core/SceneNames.h"
#include "game/locations/root/IHomeCreature.h"
#include "game/locations/root/LocationSettings.h"
#include "game/core/prefs/PlayerFlags.h"
#include "game/player/BaseCharacterController.h"
#include "platform/engine/GameObject.h"

namespace game {

namespace {
// Only the home's creatures count, not raiders or other visitors.
bool CarriesAttackAnimator(const BaseCharacterController& character) {
    for (platform::Component* component : character.GetGameObject().Components())
        if (dynamic_cast<IHomeCreature*>(component)) return true;
    return false;
}
} // namespace

platform::Routine HomeEnemiesWatch::Run() {
    co_await platform::WaitSeconds(kDelay);
    // The player may have left home meanwhile: another location's creatures
    // must not count for it.
    const LocationSettings* location = LocationSettings::Instance();
    if (!location || !SceneNames::IsHomeLocation(location->GetGameObject().GetScene().name)) co_return;
    Watch(*location);
}

void HomeEnemiesWatch::Watch(const LocationSettings& location) {
    Stop();
    for (const auto& entry : location.Enemies()) {
        BaseCharacterController* creature = entry.Get();
        if (!creature || !CarriesAttackAnimator(*creature)) continue;
        creatures_.emplace_back(creature);
        connections_.push_back(creature->OnDeath.Connect([this](BaseCharacterController&) { OnCreatureDied(); }));
    }
}

void HomeEnemiesWatch::Stop() {
    connections_.clear();
    creatures_.clear();
}

void HomeEnemiesWatch::OnCreatureDied() {
    // With the flag already set there is nothing left to find out, so the first death after that
    // ends the watch.
    if (PlayerFlags::WereHomesEnemiesKilled()) {
        Stop();
        return;
    }
    // An expired reference counts as down: of three creatures, one destroyed and one dead, the
    // test still waits for the third.
    const bool allDown = std::all_of(creatures_.begin(), creatures_.end(), [](const auto& entry) {
        const BaseCharacterController* creature = entry.Get();
        return !creature || creature->IsDead();
    });
    if (!allDown) return;
    PlayerFlags::SetWereHomesEnemiesKilled(true);
    Stop();
}

} // namespace game
