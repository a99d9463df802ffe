#pragma once
// Registration of the journal popup's views.

namespace platform {
class TypeRegistry;
}

namespace game::hud {

void RegisterJournalTypes(platform::TypeRegistry& registry);
void RegisterJournalComponents();

}  // namespace game::hud
