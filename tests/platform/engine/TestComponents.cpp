/*
 * Adds Door to the component registry, so scene files can create it.
 */
#include "tests/platform/engine/TestComponents.h"

#include "platform/engine/ComponentRegistration.h"

namespace platform::testing {

void RegisterTestComponents() {
    ComponentRegistry::Register<Door>();
}

}  // namespace platform::testing
