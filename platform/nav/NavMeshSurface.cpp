#include "platform/nav/NavMeshSurface.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshModifier.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/detail/NavMeshData.h"
#include "platform/nav/detail/NavWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/detail/ColliderGeometry.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {

bool ActiveChain(const GameObject& go) {
    for (const Transform* t = &go.GetTransform(); t; t = t->Parent())
        if (!t->GetGameObject().ActiveSelf()) return false;
    return true;
}

// The modifier that governs go: its own, or the nearest parent's that applies
// to children.
const NavMeshModifier* ModifierOf(const GameObject& go) {
    bool self = true;
    for (const Transform* t = &go.GetTransform(); t; t = t->Parent(), self = false)
        if (const auto* m = t->GetGameObject().GetComponent<NavMeshModifier>(); m && (self || m->applyToChildren))
            return m;
    return nullptr;
}

}  // namespace

NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface() {
    if (auto* world = detail::NavWorld::Find()) world->RemoveSurface(*this, true);
}

bool NavMeshSurface::BuildNavMesh() {
    detail::NavWorld& world = detail::NavWorld::Current();
    std::vector<GameObject*> roots;
    if (collectObjects == CollectObjects::All)
        roots = GetGameObject().GetScene().GetRootGameObjects();
    else
        roots.push_back(&GetGameObject());
    detail::NavBuildInput input;
    for (GameObject* root : roots)
        for (Collider* c : root->GetComponentsInChildren<Collider>(true)) {
            const GameObject& go = c->GetGameObject();
            if (c->isTrigger || !c->Enabled() || c->IsDestroyFlagged() || !ActiveChain(go)) continue;
            if (!LayerMask::Contains(layerMask, go.Layer())) continue;
            if (go.GetComponentInParent<NavMeshAgent>(true) || go.GetComponentInParent<NavMeshObstacle>(true)) continue;
            int area = defaultArea;
            if (const NavMeshModifier* m = ModifierOf(go)) {
                if (m->ignoreFromBuild) continue;
                if (m->overrideArea) area = m->area;
            }
            auto geometry = detail::ColliderGeometry::Of(*c);
            geometry.AppendTriangles(input.vertices, input.triangles);
            input.areas.resize(input.triangles.size() / 3, area);
            if (geometry.kind == ColliderShape::Box)
                input.solids.push_back({geometry.position, geometry.halfExtents, geometry.rotation, area});
        }
    std::string error;
    auto baked = detail::NavMeshData::Build(input, world.Settings(), error);
    world.ReleaseData(data_.get(), true);
    data_ = std::move(baked);
    if (!data_) {
        world.RemoveSurface(*this);
        Log::Error("[Nav] Could not bake the navigation mesh of '" + Name() + "': " + error, this);
        return false;
    }
    world.AddSurface(*this);
    return true;
}

void NavMeshSurface::RemoveData() {
    if (auto* world = detail::NavWorld::Find()) world->RemoveSurface(*this, true);
    data_.reset();
}

void NavMeshSurface::OnEnable() {
    if (data_) detail::NavWorld::Current().AddSurface(*this);
}

void NavMeshSurface::OnDisable() {
    // A surface switched off keeps its data for when it is switched on again;
    // one being destroyed takes it along.
    if (auto* world = detail::NavWorld::Find()) world->RemoveSurface(*this, IsDestroyFlagged());
}

}  // namespace platform
