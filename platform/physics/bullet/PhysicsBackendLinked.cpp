// Linked into test programs and benchmarks (as a whole archive): hands the
// simulation to PhysicsModule before main, so that they create their worlds
// without opening the module.

#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/detail/PhysicsModule.h"

namespace {

[[maybe_unused]] const bool linked = [] {
    platform::PhysicsModule::Link(&platform::detail::BulletBackend());
    return true;
}();

}  // namespace
