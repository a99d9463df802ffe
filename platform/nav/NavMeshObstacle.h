#pragma once
// A box (center and size in local space, turned by the object's Y rotation)
// that carves the navigation mesh while it is enabled, when carving is set. The
// carve takes effect at once (queries right after see it); moving the object
// re-carves in the animate phase. Without carving the obstacle is data only.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

class NavMeshObstacle : public Behaviour {
    HF_TYPE_BODY(NavMeshObstacle)
public:
    ~NavMeshObstacle() override;

    bool carving = true;
    Vector3 center;
    Vector3 size{1, 1, 1};

    bool Carving() const { return carving; }
    void SetCarving(bool value);

    void OnEnable() override;
    void OnDisable() override;
};

HF_TYPE(NavMeshObstacle, "Platform.Nav.NavMeshObstacle", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(NavMeshObstacle, carving, center, size)

}  // namespace platform
