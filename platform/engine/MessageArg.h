#pragma once
// The one optional argument of SendMessage.

#include <string>
#include <variant>

namespace platform {

class Object;

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Object*>;

}  // namespace platform
