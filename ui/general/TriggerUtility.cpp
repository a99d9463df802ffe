/*
 * Remembers one hovered trigger per engine, each report replacing the last; reading before the
 * first report gives null.
 */
#include "ui/general/TriggerUtility.h"

#include "platform/runtime/WeakRef.h"
#include "ui/general/EngineState.h"
#include "ui/general/TriggerBase.h"

namespace game::general {
namespace {

struct Hovered {
    platform::WeakRef<TriggerBase> trigger;
};

}  // namespace

TriggerBase* TriggerUtility::hoveredTrigger() {
    const Hovered* state = FindEngineState<Hovered>();
    return state ? state->trigger.Get() : nullptr;
}

// Passing null clears the report; no listener is told of either change.
void TriggerUtility::SetHoveredTrigger(TriggerBase* trigger) { EngineState<Hovered>().trigger = trigger; }

}  // namespace game::general
