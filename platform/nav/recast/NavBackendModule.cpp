// The navigation backend's module: hands the program the table through which
// it bakes meshes. Built as hollowfield-nav.so and opened by NavModule when
// the program first bakes a navigation mesh.

#include "platform/nav/recast/RecastMesh.h"

extern "C" __attribute__((visibility("default"))) const platform::nav_backend::Table* hollowfield_nav_backend() {
    return &platform::detail::RecastBackend();
}
