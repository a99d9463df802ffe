#pragma once
// The view layer's types, and its scene components for scene files.

namespace platform {
class TypeRegistry;
}

namespace framework {

void RegisterViewTypes(platform::TypeRegistry& registry);
// Needs a running engine.
void RegisterViewComponents();

} // namespace framework
