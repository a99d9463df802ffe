#pragma once
// Registers the mailbox screens' types and components.

namespace platform {
class TypeRegistry;
}

namespace game::mail {

void RegisterMailScreenTypes(platform::TypeRegistry& registry);
void RegisterMailScreenComponents();

} // namespace game::mail
