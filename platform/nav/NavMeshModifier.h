#pragma once
// Marks an object (and, with applyToChildren, its subtree) for the baker:
// ignoreFromBuild leaves its colliders out; overrideArea bakes them as `area`.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"

namespace platform {

class NavMeshModifier : public Behaviour {
    HF_TYPE_BODY(NavMeshModifier)
public:
    bool ignoreFromBuild = false;
    bool overrideArea = false;
    int area = 0;
    bool applyToChildren = true;
};
HF_TYPE(NavMeshModifier, "Platform.Nav.NavMeshModifier", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(NavMeshModifier, ignoreFromBuild, overrideArea, area, applyToChildren)

}  // namespace platform
