#pragma once
// The radio window's scene types.

namespace platform {
class TypeRegistry;
}

namespace game::radio {

void RegisterRadioTypes(platform::TypeRegistry& registry);
void RegisterRadioComponents();

}  // namespace game::radio
