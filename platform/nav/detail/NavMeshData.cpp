/*
 * Wraps the backend's mesh and adds a revision count, by which holders of a mesh, such as
 * NavPathSearch, notice that its tiles changed. Build is the way to make one, and obstacle changes
 * go through here so that the count moves with them.
 */
#include "platform/nav/detail/NavMeshData.h"

#include "platform/nav/detail/NavModule.h"

namespace platform::detail {

NavMeshData::NavMeshData(std::unique_ptr<nav_backend::Mesh> mesh) : mesh_(std::move(mesh)) {}
NavMeshData::~NavMeshData() = default;

std::unique_ptr<NavMeshData> NavMeshData::Build(const NavBuildInput& input, const NavigationSettings& settings,
                                                std::string& error) {
    // Checked before the backend is looked for: an empty bake loads nothing.
    if (input.triangles.empty()) {
        error = "no solid colliders to bake";
        return nullptr;
    }
    const nav_backend::Table* backend = NavModule::Get(error);
    if (!backend) return nullptr;
    std::unique_ptr<nav_backend::Mesh> mesh(backend->buildMesh(input, settings, error));
    if (!mesh) return nullptr;
    return std::unique_ptr<NavMeshData>(new NavMeshData(std::move(mesh)));
}

unsigned int NavMeshData::AddObstacle(Vector3 center, Vector3 halfExtents, float yRadians) {
    unsigned int ref = mesh_->AddObstacle(center, halfExtents, yRadians);
    // A refused obstacle (0) changed no tiles, so the revision stays.
    if (ref) ++revision_;
    return ref;
}

void NavMeshData::RemoveObstacle(unsigned int ref) {
    if (!ref) return;
    mesh_->RemoveObstacle(ref);
    ++revision_;
}

NavMeshData::ObstacleBatch::ObstacleBatch(NavMeshData* data) : data_(data) {
    // Batches nest: the first to open starts the deferral and the last to close ends it. A null
    // data makes the batch do nothing.
    if (data_ && data_->batches_++ == 0) data_->mesh_->DeferRebuilds(true);
}

NavMeshData::ObstacleBatch::~ObstacleBatch() {
    if (data_ && --data_->batches_ == 0) data_->mesh_->DeferRebuilds(false);
}

}  // namespace platform::detail
