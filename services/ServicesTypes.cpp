#include "services/ServicesTypes.h"

namespace services {

void RegisterServicesTypes(platform::TypeRegistry& /*registry*/) {}

} // namespace services
