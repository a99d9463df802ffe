/*
 * Counts holders down and disposes the implementation once, when the count before a release is 1
 * or less while still alive.
 */
#include "game/player/AmmunitionControllerProvider.h"

namespace game {

AmmunitionControllerProvider::AmmunitionControllerProvider(std::unique_ptr<AmmunitionController> implementation)
    : impl_(std::move(implementation)) {}

void AmmunitionControllerProvider::Dispose() {
    const int before = referenceCount_--;
    if (before <= 1 && alive_) {
        alive_ = false;
        impl_->Dispose();
    }
}

} // namespace game
