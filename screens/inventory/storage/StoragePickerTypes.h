#pragma once
// Registration of the home storage picker's types and scene components.

namespace platform {
class TypeRegistry;
}

namespace game::inventory {

void RegisterStoragePickerTypes(platform::TypeRegistry& registry);
void RegisterStoragePickerComponents();

}  // namespace game::inventory
