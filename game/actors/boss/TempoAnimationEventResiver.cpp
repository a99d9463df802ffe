/*
 * Binds three event names to the component's empty handlers; the strings must match the names the
 * animation clips send, or the events miss them.
 */
#include "game/actors/boss/TempoAnimationEventResiver.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

void TempoAnimationEventResiver::RegisterMessages() {
    using platform::ComponentRegistry;
    using T = TempoAnimationEventResiver;
    ComponentRegistry::RegisterMessage<T>("Hit", &T::Hit);
    ComponentRegistry::RegisterMessage<T>("SlamPerformed", &T::SlamPerformed);
    ComponentRegistry::RegisterMessage<T>("SpecialCompleted", &T::SpecialCompleted);
}

} // namespace game
