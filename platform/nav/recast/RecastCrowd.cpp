/*
 * Implements the crowd interface on a dtCrowd. Calls convert the engine's vectors and parameters
 * to Detour's, run the crowd operation and, while the recording the crowd was created under is
 * still active, append the operation to it. Points go through Snap first where Detour needs a
 * polygon reference, while corridor moves and corner searches use the query handed in at creation.
 * Create runs Init before it gives the object out, so the other methods rely on crowd_ being set.
 */
#include "platform/nav/recast/RecastCrowd.h"

#include <cstring>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "platform/nav/recast/RecastRecorder.h"

namespace platform::detail {

namespace {

using nav_backend::kExtents;
using nav_recording::Op;

Vector3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

dtCrowdAgentParams ParamsOf(const nav_backend::AgentParams& agent) {
    dtCrowdAgentParams p{};
    p.radius = agent.radius;
    p.height = agent.height;
    p.maxAcceleration = agent.maxAcceleration;
    p.maxSpeed = agent.maxSpeed;
    p.collisionQueryRange = agent.collisionQueryRange;
    p.pathOptimizationRange = agent.pathOptimizationRange;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Avoidance and separation are switched together, so with avoid off the quality and
    // separationWeight set below have no effect.
    if (agent.avoid) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = agent.avoidanceQuality;
    p.separationWeight = agent.separationWeight;
    // Type 0 is the filter that Snap, MoveAlongSurface and CorridorDistance fetch with
    // getFilter(0), so steering and snapping agree on which polygons can be walked.
    p.queryFilterType = 0;
    return p;
}

class Crowd final : public nav_backend::Crowd {
public:
    // The mesh's own query walks corridors; the crowd's snaps points.
    explicit Crowd(dtNavMeshQuery& query) : query_(query) {}
    // dtFreeCrowd accepts null, which covers an Init that failed to allocate.
    ~Crowd() override { dtFreeCrowd(crowd_); }

    bool Init(dtNavMesh& mesh, int maxAgents, float maxAgentRadius, int recordedMesh) {
        crowd_ = dtAllocCrowd();
        if (!crowd_ || !crowd_->init(maxAgents, maxAgentRadius, &mesh)) return false;
        // Without a recording or a mesh number, recording_ stays null, and Recorder() then returns
        // null for the crowd's whole life, even if a recording starts later.
        if (auto* r = nav_recording::active; r && recordedMesh >= 0) [[unlikely]] {
            recording_ = r;
            mesh_ = recordedMesh;
            id_ = r->crowds++;
            auto call = RecastRecorder::Make(Op::CrowdCreate, mesh_, id_, {maxAgentRadius});
            call.n[0] = maxAgents;
            r->calls.push_back(std::move(call));
        }
        return true;
    }

    // nearest is overwritten on a miss too, so test the result before using it.
    bool Nearest(Vector3 point, Vector3& nearest) const override {
        dtPolyRef ref = 0;
        return Snap(point, ref, nearest);
    }

    // The index returned names the agent in the other calls. Detour gives -1 when all slots are
    // taken, and that value must not be passed on to them.
    int AddAgent(Vector3 at, const nav_backend::AgentParams& params) override {
        dtCrowdAgentParams p = ParamsOf(params);
        float position[3] = {at.x, at.y, at.z};
        const int index = crowd_->addAgent(position, &p);
        if (auto* r = Recorder()) [[unlikely]] {
            auto call = RecastRecorder::Make(Op::AddAgent, mesh_, id_, {at.x, at.y, at.z});
            call.params = Bytes(p);
            call.resultCount = index;
            r->calls.push_back(std::move(call));
        }
        return index;
    }

    void RemoveAgent(int index) override {
        crowd_->removeAgent(index);
        if (auto* r = Recorder()) [[unlikely]]
            r->calls.push_back(AgentCall(Op::RemoveAgent, index, {}));
    }

    void UpdateParams(int index, const nav_backend::AgentParams& params) override {
        dtCrowdAgentParams p = ParamsOf(params);
        crowd_->updateAgentParameters(index, &p);
        if (auto* r = Recorder()) [[unlikely]] {
            auto call = AgentCall(Op::UpdateParams, index, {});
            call.params = Bytes(p);
            r->calls.push_back(std::move(call));
        }
    }

    bool RequestTarget(int index, Vector3 target) override {
        dtPolyRef ref = 0;
        Vector3 nearest;
        // dtCrowd wants a polygon and a point on it. With no polygon near the target the agent
        // keeps the target it had.
        if (!Snap(target, ref, nearest)) return false;
        float p[3] = {nearest.x, nearest.y, nearest.z};
        if (auto* r = Recorder()) [[unlikely]] {
            auto call = AgentCall(Op::RequestTarget, index, {p[0], p[1], p[2]});
            call.refs[0] = ref;
            r->calls.push_back(std::move(call));
        }
        return crowd_->requestMoveTarget(index, ref, p);
    }

    void ResetTarget(int index) override {
        crowd_->resetMoveTarget(index);
        if (auto* r = Recorder()) [[unlikely]]
            r->calls.push_back(AgentCall(Op::ResetTarget, index, {}));
    }

    // Slides the corridor over the mesh towards the given point and returns where it ended, which
    // differs from the request when an edge stops the move. The index must name an agent in the
    // crowd.
    Vector3 MoveAlongSurface(int index, Vector3 to) override {
        dtCrowdAgent* ag = crowd_->getEditableAgent(index);
        float target[3] = {to.x, to.y, to.z};
        ag->corridor.movePosition(target, &query_, crowd_->getFilter(0));
        if (auto* r = Recorder()) [[unlikely]]
            r->calls.push_back(AgentCall(Op::MovePosition, index, {to.x, to.y, to.z}));
        // npos has to follow the corridor: Update integrates from npos and would otherwise pull
        // the corridor back to the old place.
        dtVcopy(ag->npos, ag->corridor.getPos());
        return V(ag->npos);
    }

    // Adds up the straight pieces from the agent through the corners ahead. An agent at (0,0,0)
    // with corners (3,0,0) and (3,0,4) gets 3 + 4 = 7. Until Detour has a valid path for the
    // target it returns false and leaves distance alone. At most kMaxCorners corners are counted,
    // so a longer route is measured up to the last corner found.
    bool CorridorDistance(int index, float& distance) const override {
        dtCrowdAgent* ag = crowd_->getEditableAgent(index);
        if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return false;
        float corners[kMaxCorners * 3];
        unsigned char flags[kMaxCorners];
        dtPolyRef polys[kMaxCorners];
        int n = ag->corridor.findCorners(corners, flags, polys, kMaxCorners, &query_, crowd_->getFilter(0));
        if (auto* r = Recorder()) [[unlikely]] {
            auto call = AgentCall(Op::FindCorners, index, {});
            // Slot 0 already holds the agent's index, set by AgentCall.
            call.n[1] = kMaxCorners;
            call.resultCount = n;
            r->calls.push_back(std::move(call));
        }
        float total = 0;
        const float* from = ag->npos;
        for (int i = 0; i < n; ++i) {
            total += dtVdist(from, &corners[i * 3]);
            from = &corners[i * 3];
        }
        distance = total;
        return true;
    }

    nav_backend::AgentState Agent(int index) const override {
        const dtCrowdAgent* ag = crowd_->getAgent(index);
        return {V(ag->npos), V(ag->vel), V(ag->dvel), ag->state == DT_CROWDAGENT_STATE_WALKING};
    }

    void Update(float dt) override {
        crowd_->update(dt, nullptr);
        if (auto* r = Recorder()) [[unlikely]]
            r->calls.push_back(RecastRecorder::Make(Op::Update, mesh_, id_, {dt}));
    }

private:
    static constexpr int kMaxCorners = 32;

    // Looks for a polygon within kExtents of the point; a ref of 0 means none was found. The
    // search is recorded on a miss as well, so a replay does the same work.
    bool Snap(Vector3 point, dtPolyRef& ref, Vector3& nearest) const {
        float p[3] = {point.x, point.y, point.z};
        float n[3] = {0, 0, 0};
        crowd_->getNavMeshQuery()->findNearestPoly(p, kExtents, crowd_->getFilter(0), &ref, n);
        nearest = V(n);
        if (auto* r = Recorder()) [[unlikely]] {
            auto call = RecastRecorder::Make(Op::NearestPoly, mesh_, id_, {p[0], p[1], p[2], kExtents[0], kExtents[1], kExtents[2]});
            call.flags = crowd_->getFilter(0)->getIncludeFlags();
            call.resultRef = ref;
            call.result.assign(n, n + 3);
            r->calls.push_back(std::move(call));
        }
        return ref != 0;
    }

    // Only the recording this crowd was made under; null when there is none.
    nav_recording::Recording* Recorder() const {
        nav_recording::Recording* r = nav_recording::active;
        return r && r == recording_ ? r : nullptr;
    }
    nav_recording::Call AgentCall(Op op, int index, std::initializer_list<float> v) const {
        auto call = RecastRecorder::Make(op, mesh_, id_, v);
        call.n[0] = index;
        return call;
    }
    // Copies the struct as it lies in memory. ParamsOf value-initialises it, so unset fields such
    // as userData are zero.
    static std::vector<unsigned char> Bytes(const dtCrowdAgentParams& p) {
        std::vector<unsigned char> bytes(sizeof p);
        std::memcpy(bytes.data(), &p, sizeof p);
        return bytes;
    }

    // Borrowed from the mesh, whereas crowd_ is owned and freed here.
    dtNavMeshQuery& query_;
    dtCrowd* crowd_ = nullptr;
    nav_recording::Recording* recording_ = nullptr;
    int mesh_ = -1;
    int id_ = -1;
};

}  // namespace

std::unique_ptr<nav_backend::Crowd> RecastCrowd::Create(dtNavMesh& mesh, dtNavMeshQuery& query, int maxAgents,
                                                        float maxAgentRadius, int recordedMesh) {
    auto crowd = std::make_unique<Crowd>(query);
    if (!crowd->Init(mesh, maxAgents, maxAgentRadius, recordedMesh)) return nullptr;
    return crowd;
}

}  // namespace platform::detail
