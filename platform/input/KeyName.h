#pragma once
// The names of key codes as the polling API and prompts show them.

#include <string_view>

#include "platform/input/KeyCode.h"

namespace platform {

// The key's polling name, which is also its enumerator's: "E", "Alpha1", "Mouse0", "None".
std::string_view KeyName(KeyCode key);

}  // namespace platform
