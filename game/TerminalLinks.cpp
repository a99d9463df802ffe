/*
 * Installs one sink on PCLockController that turns each terminal outcome into its own event on the
 * interactables' bus.
 */
#include "game/TerminalLinks.h"

#include "framework/events/EventManager.h"
#include "game/crafting/GameEventRecords.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/terminal/PCLockController.h"

namespace game {

void LinkTerminal() {
    PCLockController::SetOutcomeSink([](TerminalOutcome outcome) {
        // Fetched at each outcome, not captured, so linking does not need the bus to exist yet;
        // without one the outcome is dropped.
        framework::EventManager* bus = InteractableObject::Bus();
        if (!bus) return;
        switch (outcome) {
        case TerminalOutcome::Accepted: bus->Publish<TerminalCodeAcceptedEvent>(); break;
        case TerminalOutcome::Rejected: bus->Publish<TerminalCodeRejectedEvent>(); break;
        case TerminalOutcome::LockedOut: bus->Publish<TerminalLockedOutEvent>(); break;
        }
    });
}

} // namespace game
