/*
 * Registers the journal's two view classes, as types and as components, and makes Hide callable by
 * name.
 */
#include "screens/hud/journal/JournalTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/journal/JournalEntryView.h"
#include "screens/hud/journal/JournalView.h"

namespace game::hud {

void RegisterJournalTypes(platform::TypeRegistry& registry) {
    registry.Register<JournalEntryView>();
    registry.Register<JournalView>();
}

// The "Hide" message is added only while the type has no receiver of that name, so a repeated call
// does not register it twice.
void RegisterJournalComponents() {
    platform::ComponentRegistry::Register<JournalEntryView>();
    platform::ComponentRegistry::Register<JournalView>();
    // The popup's close button calls it by name.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<JournalView>(), "Hide").empty())
        platform::ComponentRegistry::RegisterMessage<JournalView>("Hide", &JournalView::Hide);
}

}  // namespace game::hud
