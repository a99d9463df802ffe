#pragma once
// Bakes a navigation mesh from the solid colliders of its scene (collectObjects
// All) or of its own subtree (Children), in layerMask, leaving out objects with
// a NavMeshAgent or NavMeshObstacle and those a NavMeshModifier ignores. Agent
// dimensions come from content/settings/navigation.json.
//
// With buildOnLoad the surface bakes while its scene is staged, before anything
// in it wakes, so agents of the same scene find the mesh when they enable.
// BuildNavMesh bakes again on demand. The mesh serves queries and agents while
// the surface is enabled; disabling or destroying it withdraws the mesh.

#include <memory>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"

namespace platform {

namespace detail {
class NavMeshData;
}

enum class CollectObjects { All, Children };

class NavMeshSurface : public Behaviour {
    HF_TYPE_BODY(NavMeshSurface)
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    int layerMask = ~0;
    bool buildOnLoad = true;
    CollectObjects collectObjects = CollectObjects::All;
    int defaultArea = 0;

    // Bakes now; false (and logged) when nothing walkable was found.
    bool BuildNavMesh();
    // Drops the baked mesh.
    void RemoveData();
    bool HasData() const { return data_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    detail::NavMeshData* Data() const { return data_.get(); }

private:
    std::unique_ptr<detail::NavMeshData> data_;
};

HF_TYPE(NavMeshSurface, "Platform.Nav.NavMeshSurface", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(NavMeshSurface, layerMask, buildOnLoad, collectObjects, defaultArea)

}  // namespace platform
