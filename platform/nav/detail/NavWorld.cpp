/*
 * Joins surfaces, agents and obstacles to the one mesh that serves, and keeps the frame's
 * path-finding budget. The crowd and the carved obstacles belong to a particular mesh, remembered
 * in crowdData_ and carvedData_; when Active() gives another one, EnsureCrowd and RefreshObstacles
 * move them over. Update runs in the Animate phase: it brings both up to date, feeds the agents'
 * settings to the crowd, steps it and writes the results back to agents and transforms. Data must
 * be passed to ReleaseData before it is freed, since both pointers are borrowed.
 */
#include "platform/nav/detail/NavWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/EngineServices.h"
#include "platform/engine/math/Mathf.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/detail/NavMeshData.h"
#include "platform/runtime/Log.h"

namespace platform::detail {

namespace {

constexpr int kMaxAgents = 512;

// Builds the crowd's parameters from the component's fields, with floors that keep radius and
// height above zero. A radius of 0.5 gives a query range of 6 and an optimization range of 15.
nav_backend::AgentParams ParamsOf(const NavMeshAgent& agent) {
    nav_backend::AgentParams p;
    p.radius = std::max(agent.radius, 0.01f);
    p.height = std::max(agent.height, 0.01f);
    p.maxAcceleration = std::max(agent.acceleration, 0.0f);
    p.maxSpeed = std::max(agent.speed, 0.0f);
    bool avoid = agent.obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance;
    // Without avoidance the agent neither steers around nor pushes off others.
    p.collisionQueryRange = avoid ? p.radius * 12 : 0.01f;
    p.pathOptimizationRange = p.radius * 30;
    p.avoid = avoid;
    // The enum value less one, held within 0 to 3.
    p.avoidanceQuality =
        static_cast<unsigned char>(std::clamp(static_cast<int>(agent.obstacleAvoidanceType) - 1, 0, 3));
    p.separationWeight = 2.0f;
    return p;
}

// Whether an object would be active once its (possibly staged) scene activates.
bool ActiveChain(const GameObject& go) {
    // Looks at each object's own flag up to the root, so one inactive ancestor is enough for a no.
    for (const Transform* t = &go.GetTransform(); t; t = t->Parent())
        if (!t->GetGameObject().ActiveSelf()) return false;
    return true;
}

}  // namespace

NavWorld::NavWorld(Engine& engine) : engine_(engine) {
    settings_ = NavigationSettings::Load(engine.Options().contentDir / "settings" / "navigation.json");
    staged_ = SceneManager::sceneStaged().Connect([this](Scene scene) { OnSceneStaged(scene); });
    engine.AddPhaseHook(EnginePhase::Animate, [this, &engine] { Update(engine.GetTime().DeltaTime()); });
}

NavWorld::~NavWorld() {
    DropCrowd();
}

NavWorld& NavWorld::Current() {
    return Service<NavWorld>();
}

NavWorld* NavWorld::Find() {
    return FindService<NavWorld>();
}

void NavWorld::OnSceneStaged(Scene scene) {
    // Gathered first and built afterwards, so the walk over the hierarchy is over when baking
    // starts.
    std::vector<NavMeshSurface*> surfaces;
    for (GameObject* root : scene.GetRootGameObjects())
        for (NavMeshSurface* s : root->GetComponentsInChildren<NavMeshSurface>(true))
            if (s->buildOnLoad && s->Enabled() && ActiveChain(s->GetGameObject())) surfaces.push_back(s);
    for (NavMeshSurface* s : surfaces) s->BuildNavMesh();
}

// Searches from the back: the surface added last that is alive and has data serves. When it goes,
// the one before it takes over.
NavMeshData* NavWorld::Active() const {
    for (auto it = surfaces_.rbegin(); it != surfaces_.rend(); ++it)
        if (NavMeshSurface* s = it->Get(); s && s->Data()) return s->Data();
    return nullptr;
}

void NavWorld::AddSurface(NavMeshSurface& surface) {
    // Adding a surface again moves it to the back, which makes it the serving one if it has data;
    // expired entries are swept out on the way.
    std::erase_if(surfaces_, [&](const WeakRef<NavMeshSurface>& s) { return s.Address() == &surface || s.Expired(); });
    surfaces_.emplace_back(&surface);
    // Makes running path searches stale, so they begin again on the mesh that serves now.
    ++meshGeneration_;
    EnsureCrowd();
    RefreshObstacles();
}

void NavWorld::RemoveSurface(NavMeshSurface& surface, bool discarded) {
    ReleaseData(surface.Data(), discarded);
    std::erase_if(surfaces_, [&](const WeakRef<NavMeshSurface>& s) { return s.Address() == &surface || s.Expired(); });
}

// Lets go of everything tied to data while it still exists. With discarded set, the obstacles are
// not taken out of the mesh, which spares rebuilding its tiles; only their references are
// forgotten.
void NavWorld::ReleaseData(const NavMeshData* data, bool discarded) {
    if (!data) return;
    ++meshGeneration_;
    if (crowdData_ == data) DropCrowd();
    if (carvedData_ == data) {
        // The batch keeps its own pointer, so its rebuild at the end of the block still reaches
        // the old mesh although carvedData_ is null by then.
        NavMeshData::ObstacleBatch batch(discarded ? nullptr : carvedData_);
        for (auto& [id, e] : obstacles_) {
            if (!discarded) carvedData_->RemoveObstacle(e.ref);
            e.ref = 0;
            e.placed.clear();
        }
        carvedData_ = nullptr;
    }
}

void NavWorld::DropCrowd() {
    crowd_.reset();
    crowdData_ = nullptr;
    // Indices mean nothing without their crowd; -1 marks an agent as not placed.
    for (auto& [id, agent] : agents_) agent->crowdIndex_ = -1;
}

void NavWorld::EnsureCrowd() {
    NavMeshData* active = Active();
    // After a failed set-up crowdData_ stays null, so the next call tries again.
    if (active == crowdData_) return;
    DropCrowd();
    if (!active) return;
    // The largest radius the crowd allows for: an agentRadius of 0.5 gives 2, one of 0.8 gives
    // 3.2.
    crowd_ = active->CreateCrowd(kMaxAgents, std::max(2.0f, settings_.agentRadius * 4));
    if (!crowd_) {
        Log::Error("[Nav] Could not set up the agent crowd");
        crowd_.reset();
        return;
    }
    crowdData_ = active;
    // Agents stand where they are on the new mesh and walk on to their targets.
    for (auto& [id, agent] : agents_) {
        Vector3 at = agent->updatePosition ? agent->GetTransform().Position() : agent->nextPosition_;
        if (Place(*agent, at, false) && agent->hasPath_ && !agent->stopped_ && !agent->arrived_ &&
            !agent->path_.corners.empty())
            RequestTarget(*agent, agent->path_.corners.back());
    }
}

// Puts an agent into the crowd at the nearest point of the mesh. On failure the agent is left
// untouched, so callers pass one whose crowdIndex_ is already -1.
bool NavWorld::Place(NavMeshAgent& agent, Vector3 position, bool logFailure) {
    Vector3 nearest;
    if (!crowd_ || !crowd_->Nearest(position, nearest)) {
        if (logFailure) Log::Error("Failed to create agent because it is not close enough to the NavMesh", &agent);
        return false;
    }
    int index = crowd_->AddAgent(nearest, ParamsOf(agent));
    if (index < 0) {
        Log::Error("[Nav] Too many agents: at most " + std::to_string(kMaxAgents), &agent);
        return false;
    }
    agent.crowdIndex_ = index;
    agent.nextPosition_ = nearest;
    agent.velocity_ = agent.desiredVelocity_ = Vector3::Zero();
    if (agent.updatePosition) agent.GetTransform().SetPosition(agent.nextPosition_ + Vector3::Up() * agent.baseOffset);
    // Read back from the transform rather than computed, so that Update does not take this write
    // for a move by game code.
    agent.lastWritten_ = agent.GetTransform().Position();
    return true;
}

void NavWorld::AddAgent(NavMeshAgent& agent) {
    agents_[agent.GetInstanceID()] = &agent;
    // The agent is registered before this call, so a newly made crowd places it along with the
    // others; the check below then keeps it from being added twice.
    EnsureCrowd();
    if (agent.crowdIndex_ < 0) Place(agent, agent.GetTransform().Position(), true);
}

void NavWorld::RemoveAgent(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->RemoveAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agents_.erase(agent.GetInstanceID());
}

bool NavWorld::Warp(NavMeshAgent& agent, Vector3 position) {
    if (!agents_.count(agent.GetInstanceID())) return false;
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->RemoveAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    EnsureCrowd();
    return Place(agent, position, false);
}

bool NavWorld::RequestTarget(NavMeshAgent& agent, Vector3 target) {
    if (!crowd_ || agent.crowdIndex_ < 0) return false;
    return crowd_->RequestTarget(agent.crowdIndex_, target);
}

void NavWorld::StopTarget(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->ResetTarget(agent.crowdIndex_);
}

// Moves by an offset from where the crowd has the agent, and takes over the point on the surface
// that the walk ended at.
void NavWorld::Move(NavMeshAgent& agent, Vector3 offset) {
    if (!crowd_ || agent.crowdIndex_ < 0) return;
    Vector3 at = crowd_->Agent(agent.crowdIndex_).position;
    agent.nextPosition_ = crowd_->MoveAlongSurface(agent.crowdIndex_, at + offset);
    if (agent.updatePosition) {
        agent.GetTransform().SetPosition(agent.nextPosition_ + Vector3::Up() * agent.baseOffset);
        agent.lastWritten_ = agent.GetTransform().Position();
    }
}

// Picks the first measure that applies: a straight line once arrived, a freshly computed path
// while stopped, the crowd's corridor, and last the stored corners.
float NavWorld::RemainingDistance(const NavMeshAgent& agent) const {
    if (!agent.hasPath_) return 0;
    // Arrived or stopped agents have no target in the crowd: measure to the end.
    if (!agent.path_.corners.empty()) {
        if (agent.arrived_) return Vector3::Distance(agent.nextPosition_, agent.path_.corners.back());
        NavMeshPath rest;
        if (agent.stopped_ && crowdData_ &&
            crowdData_->CalculatePath(agent.nextPosition_, agent.path_.corners.back(), agent.areaMask, rest))
            return rest.Length();
    }
    if (float along = 0; crowd_ && agent.crowdIndex_ >= 0 && crowd_->CorridorDistance(agent.crowdIndex_, along))
        return along;
    // Until the crowd has its corridor: along the computed path from where the agent is.
    float total = 0;
    Vector3 from = agent.nextPosition_;
    // Starts at corner 1, as the agent's position stands in for corner 0. With corners (0,0,0),
    // (4,0,0), (4,0,3) and the agent at (1,0,0) this gives 3 + 3 = 6.
    for (std::size_t i = 1; i < agent.path_.corners.size(); ++i) {
        total += Vector3::Distance(from, agent.path_.corners[i]);
        from = agent.path_.corners[i];
    }
    return total;
}

void NavWorld::AddObstacle(NavMeshObstacle& obstacle) {
    auto& entry = obstacles_[obstacle.GetInstanceID()];
    entry.obstacle = &obstacle;
    // The refusals returned here are dropped; the next Update refreshes again and reports them.
    RefreshObstacles();
}

void NavWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
    auto it = obstacles_.find(obstacle.GetInstanceID());
    if (it == obstacles_.end()) return;
    // A reference is valid only for carvedData_, the mesh that issued it.
    if (carvedData_ && it->second.ref) carvedData_->RemoveObstacle(it->second.ref);
    obstacles_.erase(it);
}

// Brings the carving in line with the serving mesh and the obstacles' current poses, and returns
// those that found no room.
NavWorld::Refused NavWorld::RefreshObstacles() {
    NavMeshData* active = Active();
    if (carvedData_ != active) {
        if (carvedData_) {
            // Scoped so that the old mesh rebuilds its tiles once, before the references are
            // cleared and the new mesh is carved.
            NavMeshData::ObstacleBatch batch(carvedData_);
            for (auto& [id, e] : obstacles_) carvedData_->RemoveObstacle(e.ref);
        }
        for (auto& [id, e] : obstacles_) {
            e.ref = 0;
            e.placed.clear();
        }
        carvedData_ = active;
    }
    Refused refused;
    if (!carvedData_) return refused;
    // Lasts until the function returns, so a tile touched by several obstacles is rebuilt once.
    NavMeshData::ObstacleBatch batch(carvedData_);
    for (auto& [id, e] : obstacles_) {
        if (!Carve(e)) continue;
        if (!refused.first) refused.first = e.obstacle;
        ++refused.count;
    }
    return refused;
}

void NavWorld::ReportRefused(const Refused& refused) {
    // Compares counts, not obstacles. Going back to 0 logs nothing but resets the count: 0, 3, 3,
    // 0, 3 refusals over five frames log twice.
    if (refused.count != refusedReported_ && refused.first)
        Log::Error("[Nav] Too many obstacles: " + std::to_string(refused.count) + " do not carve, the first '" +
                       refused.first->Name() + "'",
                   refused.first);
    refusedReported_ = refused.count;
}

// Places, moves or removes one obstacle as needed. True means only that the mesh refused it, not
// that something changed. Needs carvedData_ to be set.
bool NavWorld::Carve(Obstacle& e) {
    const NavMeshObstacle& o = *e.obstacle;
    const Transform& t = o.GetTransform();
    Vector3 centre = t.TransformPoint(o.center);
    Vector3 scale = t.LossyScale();
    // fabs keeps mirrored objects valid: a size of 2 at scale -3 gives a half extent of 3.
    Vector3 half(std::fabs(o.size.x * scale.x) * 0.5f, std::fabs(o.size.y * scale.y) * 0.5f,
                 std::fabs(o.size.z * scale.z) * 0.5f);
    float yaw = t.EulerAngles().y * Mathf::Deg2Rad;
    std::vector<float> pose{centre.x, centre.y, centre.z, half.x, half.y, half.z, yaw};
    // An empty pose stands for not carving, so switching carving off counts as a change and
    // removes the obstacle.
    if (!o.carving) pose.clear();
    // An unchanged pose is skipped only if the obstacle is really in the mesh. One refused earlier
    // has reference 0 and is tried again at each refresh, so it gets in once there is room.
    if (pose == e.placed && (e.ref || pose.empty())) return false;
    if (e.ref) carvedData_->RemoveObstacle(e.ref);
    e.ref = 0;
    e.placed = pose;
    if (pose.empty()) return false;
    e.ref = carvedData_->AddObstacle(centre, half, yaw);
    return !e.ref;
}

// Detour's walk along the surface can land far off when the target lies exactly
// on the edge between two polygons (it is then inside neither, and the walk
// falls back to the nearest wall). An agent can move at most its speed: when
// the crowd moved one further, walk it again to where its velocity takes it,
// nudged off the edge.
void NavWorld::RecoverSlip(NavMeshAgent& agent, Vector3 before, float dt) {
    const nav_backend::AgentState state = crowd_->Agent(agent.crowdIndex_);
    if (!state.walking) return;
    Vector3 velocity = state.velocity;
    // The longest plausible step, with half as much again and a small constant for tolerance:
    // speed 3.5 over 0.02 s allows 3.5 * 0.02 * 1.5 + 0.01 = 0.115.
    float allowed = std::max(agent.speed, velocity.Magnitude()) * dt * 1.5f + 0.01f;
    if (Vector3::Distance(state.position, before) <= allowed) return;
    // A thousandth of a unit along the motion; a standing agent has no direction, so a fixed
    // diagonal is used.
    Vector3 nudge = velocity.SqrMagnitude() > 0 ? velocity.Normalized() * 1e-3f : Vector3(1e-3f, 0, 1e-3f);
    crowd_->MoveAlongSurface(agent.crowdIndex_, before + velocity * dt + nudge);
}

int NavWorld::PathfindingIterationsSpent() {
    const std::int64_t frame = engine_.GetTime().FrameCount();
    // There is no reset at the start of a frame: the first question in a new frame clears the
    // count.
    if (frame != spentInFrame_) {
        spentInFrame_ = frame;
        iterationsSpent_ = 0;
    }
    return iterationsSpent_;
}

int NavWorld::PathfindingIterationsLeft() {
    // Clamped because the spent count can exceed the limit. A limit of 100 with 70 spent leaves
    // 30.
    return std::max(0, iterationsPerFrame_ - PathfindingIterationsSpent());
}

void NavWorld::SpendPathfindingIterations(int iterations) {
    // Called for its reset, so that iterations are not added to an earlier frame's count.
    PathfindingIterationsSpent();
    iterationsSpent_ += std::max(0, iterations);
}

// The order matters: crowd and obstacles first, then parameters and moves by game code, then the
// crowd's step, and last the results, which overwrite the transforms.
void NavWorld::Update(float dt) {
    EnsureCrowd();
    // Reported once a frame at most, and only when the shortfall changes.
    ReportRefused(RefreshObstacles());
    if (!crowd_) return;
    for (auto& [id, agent] : agents_) {
        if (agent->crowdIndex_ < 0) continue;
        nav_backend::AgentParams params = ParamsOf(*agent);
        // Auto-braking: no faster than lets the agent stop at its stopping distance.
        if (agent->autoBraking && agent->hasPath_ && !agent->arrived_) {
            float room = std::max(0.0f, RemainingDistance(*agent) - agent->stoppingDistance);
            // The speed from which the agent can just brake within room, sqrt(2 * a * room):
            // acceleration 8 and room 1 give 4.05. The added 0.05 keeps it creeping forward when
            // room reaches 0.
            params.maxSpeed = std::min(params.maxSpeed, std::sqrt(2 * std::max(agent->acceleration, 0.1f) * room) + 0.05f);
        }
        crowd_->UpdateParams(agent->crowdIndex_, params);
        // A transform moved by game code carries the agent along the mesh.
        if (agent->updatePosition) {
            Vector3 at = agent->GetTransform().Position();
            // A squared length, so shifts up to 0.001 units are ignored as rounding.
            if ((at - agent->lastWritten_).SqrMagnitude() > 1e-6f) Move(*agent, at - agent->lastWritten_);
        }
    }
    if (dt > 0) {
        // Taken after the moves above, so a jump made by game code is not mistaken for a slip of
        // the crowd.
        std::map<int, Vector3> before;
        for (auto& [id, agent] : agents_)
            if (agent->crowdIndex_ >= 0) before[id] = crowd_->Agent(agent->crowdIndex_).position;
        crowd_->Update(dt);
        for (auto& [id, at] : before) RecoverSlip(*agents_.at(id), at, dt);
    }
    for (auto& [id, agent] : agents_) {
        if (agent->crowdIndex_ < 0) continue;
        const nav_backend::AgentState state = crowd_->Agent(agent->crowdIndex_);
        agent->nextPosition_ = state.position;
        agent->velocity_ = state.velocity;
        agent->desiredVelocity_ = state.desiredVelocity;
        Transform& t = agent->GetTransform();
        if (agent->updatePosition) {
            t.SetPosition(agent->nextPosition_ + Vector3::Up() * agent->baseOffset);
            agent->lastWritten_ = t.Position();
        }
        Vector3 flat(agent->velocity_.x, 0, agent->velocity_.z);
        // Below 0.01 units per second the direction is too unsteady to turn to, so the agent keeps
        // its heading.
        if (agent->updateRotation && flat.SqrMagnitude() > 1e-4f && dt > 0) {
            Vector3 euler = t.EulerAngles();
            // x comes before z because a yaw of 0 looks along +z: a velocity of (1,0,0) gives 90
            // degrees.
            float wanted = std::atan2(flat.x, flat.z) * Mathf::Rad2Deg;
            // Turns by at most angularSpeed * dt: 120 degrees per second over 0.02 s is 2.4
            // degrees. Pitch and roll are kept.
            float yaw = Mathf::MoveTowardsAngle(euler.y, wanted, agent->angularSpeed * dt);
            t.SetEulerAngles(Vector3(euler.x, yaw, euler.z));
        }
        // Measured with the position just stored. The floor of 0.05 lets an agent with a stopping
        // distance of 0 arrive at all.
        if (agent->hasPath_ && !agent->stopped_ && !agent->arrived_ &&
            RemainingDistance(*agent) <= std::max(agent->stoppingDistance, 0.05f)) {
            crowd_->ResetTarget(agent->crowdIndex_);
            // hasPath_ stays set; from now on RemainingDistance measures straight to the last
            // corner and auto-braking no longer applies.
            agent->arrived_ = true;
        }
    }
}

}  // namespace platform::detail
