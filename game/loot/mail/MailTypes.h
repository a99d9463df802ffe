#pragma once
// Registration of the mail's named, saved and scene types.

namespace framework {
class SavedDataTypes;
}
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterMailTypes(platform::TypeRegistry& registry);
void RegisterMailComponents();
void RegisterMailDataTypes(framework::SavedDataTypes& dataTypes);

} // namespace game
