#pragma once

namespace platform {
class TypeRegistry;
}

namespace framework {

// Registers this library's types by name; the composition root calls it once.
void RegisterFrameworkTypes(platform::TypeRegistry& registry);

} // namespace framework
