#pragma once
// Registration of the mail's named and saved types.

namespace framework {
class SavedDataTypes;
}
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterMailTypes(platform::TypeRegistry& registry);
void RegisterMailDataTypes(framework::SavedDataTypes& dataTypes);

} // namespace game
