#pragma once
// Writes the backend's Detour calls into a recording (see
// nav/detail/NavRecording.h) while one is being made.

#include <initializer_list>

#include "platform/nav/detail/NavRecording.h"

class dtNavMesh;

namespace platform::detail {

class RecastRecorder {
public:
    // The mesh's setup and every tile with its reference.
    static nav_recording::Call MeshCall(const dtNavMesh& mesh, int id, int queryNodes);

    // A call with its points (up to six floats) and references.
    static nav_recording::Call Make(nav_recording::Op op, int mesh, int crowd, std::initializer_list<float> v,
                                    std::initializer_list<unsigned long long> refs = {}) {
        nav_recording::Call call;
        call.op = op;
        call.mesh = mesh;
        call.crowd = crowd;
        int k = 0;
        for (float value : v) call.v[k++] = value;
        k = 0;
        for (unsigned long long ref : refs) call.refs[k++] = ref;
        return call;
    }
};

}  // namespace platform::detail
