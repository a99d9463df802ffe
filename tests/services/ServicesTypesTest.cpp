#include <gtest/gtest.h>

#include "platform/runtime/TypeInfo.h"
#include "services/ServicesTypes.h"

// Every library registers its types into the composition root's registry; a
// name registered twice would make look-ups by name ambiguous.
TEST(ServicesTypes, RegisterIntoFreshRegistryHasNoDuplicates) {
    platform::TypeRegistry registry;
    EXPECT_NO_THROW(services::RegisterServicesTypes(registry));
}
