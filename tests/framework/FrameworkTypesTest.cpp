#include <gtest/gtest.h>

#include "platform/runtime/TypeInfo.h"
#include "framework/FrameworkTypes.h"

// Every library registers its types into the composition root's registry; a
// name registered twice would make look-ups by name ambiguous.
TEST(FrameworkTypes, RegisterIntoFreshRegistryHasNoDuplicates) {
    platform::TypeRegistry registry;
    EXPECT_NO_THROW(framework::RegisterFrameworkTypes(registry));
}
