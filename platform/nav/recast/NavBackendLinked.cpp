// Linked into test programs and benchmarks (as a whole archive): hands the
// navigation backend to NavModule before main, so that they create their meshes
// without opening the module.

#include "platform/nav/recast/RecastMesh.h"
#include "platform/nav/detail/NavModule.h"

namespace {

[[maybe_unused]] const bool linked = [] {
    platform::NavModule::Link(&platform::detail::RecastBackend());
    return true;
}();

}  // namespace
