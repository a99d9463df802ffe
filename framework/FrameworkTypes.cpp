#include "framework/FrameworkTypes.h"

namespace framework {

void RegisterFrameworkTypes(platform::TypeRegistry& /*registry*/) {}

} // namespace framework
