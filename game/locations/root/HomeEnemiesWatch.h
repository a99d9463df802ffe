#pragma once
// The game manager's watch over the home location's creatures: a while after
// the home scene has loaded it takes the location's creatures (the characters
// carrying a creature attack animator), and once every
// one of them is dead it sets the player flag WereHomesEnemiesKilled (once).
// It reaches the creatures only through LocationSettings' enemy list, their
// death event and IsDead, and holds them weakly: a creature that goes without
// dying counts as gone.

#include <vector>

#include "game/core/manager/IHomeEnemiesWatch.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BaseCharacterController;
class LocationSettings;

class HomeEnemiesWatch final : public IHomeEnemiesWatch {
public:
    // Scaled seconds between the scene load and the count.
    static constexpr float kDelay = 8.0f;

    // Waits kDelay, then watches the current location when it is still the home location.
    platform::Routine Run() override;
    // Takes the location's creatures and follows their deaths.
    void Watch(const LocationSettings& location);
    // Forgets the creatures; no death reaches this watch afterwards.
    void Stop() override;

    std::size_t Watched() const { return creatures_.size(); }

private:
    void OnCreatureDied();

    std::vector<platform::WeakRef<BaseCharacterController>> creatures_;
    std::vector<platform::Connection> connections_;
};

} // namespace game
