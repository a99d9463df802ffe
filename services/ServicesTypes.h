#pragma once

namespace platform {
class TypeRegistry;
}

namespace services {

// Registers this library's types by name; the composition root calls it once.
void RegisterServicesTypes(platform::TypeRegistry& registry);

} // namespace services
