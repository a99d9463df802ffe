/*
 * Keeps a Bullet dynamics world in step with the engine's colliders and rigidbodies. The engine's
 * transforms and Rigidbody fields are the master copy: Sync rebuilds Bullet's objects when shapes,
 * flags or membership change, then copies poses in, and Step adds velocities and forces,
 * simulates, writes the results back and sends trigger callbacks. Raycasts and sphere overlaps
 * sync first if needed, then query the same world. Add and Remove mostly edit the two maps and
 * raise structureDirty, leaving new Bullet objects to the next Sync. While a recording is active,
 * the calls made to Bullet are logged under object numbers given at the last rebuild.
 */
#include "platform/physics/bullet/BulletWorld.h"

#include <unordered_map>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletRecorder.h"
#include "platform/physics/detail/ColliderGeometry.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"

namespace platform::detail {

namespace {

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Both quaternion types take their components in the order x, y, z, w, so these conversions are
// plain copies with no reordering or change of handedness.
btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// Rays longer than this are cut: Bullet's broadphase works in floats.
constexpr float kMaxRayLength = 1e5f;

using PairKey = std::pair<int, int>;

}  // namespace

class BulletWorld final : public physics_backend::World {
public:
    struct Body;

    // One registered collider. After a rebuild it is in one of three states: `body` is set and its
    // shape belongs to a dynamic body; `object` is set and it stands in the world by itself; or it
    // has no shape and takes no part in the simulation.
    struct Entry {
        Collider* collider = nullptr;
        int id = 0;
        // The shape in world terms as last read. Its position and rotation are refreshed even when
        // the Bullet shape is kept.
        ColliderGeometry geometry;
        std::array<float, 9> key{};        // what the shape was built from
        bool shapeRead = false;
        std::vector<Vector3> meshVertices;  // a mesh's unscaled vertices when it was built
        Vector3 meshScale;
        // The behaviours that hear this collider's triggers, kept until the
        // object's components change.
        std::vector<Behaviour*> receivers;
        std::uint32_t receiversRevision = 0;
        bool receiversRead = false;
        bool trigger = false;
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btTriangleMesh> mesh;
        std::unique_ptr<btCollisionObject> object;  // null while it is a body's shape
        Body* body = nullptr;
        // The rigidbody this collider moves with, or null for a static one. It is set for
        // kinematic rigidbodies too, which have no Bullet body, so a non-null value does not imply
        // that `body` is set.
        Rigidbody* attached = nullptr;
        btTransform offset = btTransform::getIdentity();  // object pose -> shape pose
        // Speaks of `object` alone. Whether a dynamic body is in the world is asked of Bullet
        // through isInWorld.
        bool inWorld = false;

        btCollisionObject* Object() const;
    };

    // One registered rigidbody. `body` stays null while it is kinematic, and also between the
    // removal of its primary collider and the next rebuild, so users test it first.
    struct Body {
        Rigidbody* rigidbody = nullptr;
        int id = 0;
        btEmptyShape empty;  // the shape of a body without a solid collider; outlives the body
        std::unique_ptr<btRigidBody> body;
        // The one collider whose shape the Bullet body carries. The rigidbody's other colliders
        // follow it as separate kinematic objects.
        Entry* primary = nullptr;
        // These two hold the values used at the last rebuild. RefreshEntries compares them with
        // the Rigidbody to notice a change.
        bool kinematic = false;
        float mass = 1;
    };

    // Declared in order of dependence: the world points at the four parts above it, and members
    // are destroyed in reverse, so the world goes before what it uses.
    std::unique_ptr<btDefaultCollisionConfiguration> configuration = std::make_unique<btDefaultCollisionConfiguration>();
    std::unique_ptr<btCollisionDispatcher> dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    std::unique_ptr<btDbvtBroadphase> broadphase = std::make_unique<btDbvtBroadphase>();
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver =
        std::make_unique<btSequentialImpulseConstraintSolver>();
    std::unique_ptr<btDiscreteDynamicsWorld> world = std::make_unique<btDiscreteDynamicsWorld>(
        dispatcher.get(), broadphase.get(), solver.get(), configuration.get());

    Engine& engine;
    // The entries sit behind unique_ptr because Bullet user pointers and Body::primary hold their
    // addresses, which must not move when others are added or removed.
    std::map<int, std::unique_ptr<Entry>> entries;  // by collider instance id
    std::map<int, std::unique_ptr<Body>> bodies;    // by rigidbody instance id
    // Each pair has the lower id first, so a pair of touching colliders has one form whichever
    // side found it.
    std::set<PairKey> pairs;                        // trigger pairs touching after the last step
    // Set by every Add and Remove that changes a map, and cleared at the end of Rebuild.
    bool structureDirty = true;
    std::int64_t syncedFrame = -1;

    // The recording the world's objects were last described to, and their numbers in it.
    using Recording = physics_recording::Recording;
    using Op = physics_recording::Op;
    Recording* recordedInto = nullptr;
    std::unordered_map<const btCollisionObject*, int> recordIds;

    // Null unless a recording is being made; a recording begun since the last
    // rebuild first gets the world as it stands.
    Recording* Recorder() {
        Recording* r = physics_recording::active;
        if (r && r != recordedInto) [[unlikely]]
            RecordBuild(*r);
        return r;
    }

    // Gives -1 for an object that was not in the world at the last RecordBuild.
    int RecordId(const btCollisionObject* object) const {
        auto it = recordIds.find(object);
        return it == recordIds.end() ? -1 : it->second;
    }

    void RecordBuild(Recording& r) {
        recordedInto = &r;
        recordIds.clear();
        physics_recording::Call call;
        call.op = Op::Build;
        const btCollisionObjectArray& objects = world->getCollisionObjectArray();
        // Numbers are given in a pass of their own so that `ignores` can name an object further
        // down the list: object 0 may ignore object 3, which must already have its number.
        for (int i = 0; i < objects.size(); ++i) recordIds[objects[i]] = i;
        for (int i = 0; i < objects.size(); ++i) {
            physics_recording::Object o = BulletRecorder::Describe(*objects[i]);
            // One slot is enough to keep the ignore pairs: a rider ignores just its own body, and
            // names it here. A body with several riders lists the first, while the other pairs are
            // known from the riders' side.
            if (objects[i]->getNumObjectsWithoutCollision() > 0)
                o.ignores = RecordId(objects[i]->getObjectWithoutCollision(0));
            // A body without a primary collider has a null user pointer, so its layer and trigger
            // flag keep their defaults.
            if (const Entry* e = EntryOf(objects[i])) {
                o.layer = e->collider->GetGameObject().Layer();
                o.trigger = e->trigger;
            }
            call.objects.push_back(std::move(o));
        }
        r.calls.push_back(std::move(call));
    }

    void RecordPose(Recording& r, const btCollisionObject& object, bool body) {
        r.calls.push_back(BulletRecorder::PoseCall(object, RecordId(&object), body));
    }
    void RecordMotion(Recording& r, const btRigidBody& body) {
        r.calls.push_back(BulletRecorder::MotionCall(body, RecordId(&body)));
    }

    // Logs a call that needs at most one object and one number. Op::Step puts its time step in
    // v[0]; a call about the whole world has object -1.
    void RecordSimple(Recording& r, Op op, const btCollisionObject* object = nullptr, float value = 0) {
        physics_recording::Call call;
        call.op = op;
        call.object = object ? RecordId(object) : -1;
        call.v[0] = value;
        r.calls.push_back(std::move(call));
    }

    BulletWorld(Engine& e, PhysicsWorld& o) : engine(e), owner(&o) { world->setGravity(ToBt(o.gravity)); }
    ~BulletWorld() override {
        // Bullet's world holds raw pointers to the objects, so they must leave it before the maps
        // free them.
        RemoveAllFromWorld();
        entries.clear();
        bodies.clear();
    }

    // Takes everything out of the world without freeing it. Rebuild relies on this before it
    // replaces bodies and objects, and the destructor before it clears the maps.
    void RemoveAllFromWorld() {
        for (auto& [id, body] : bodies)
            if (body->body && body->body->isInWorld()) world->removeRigidBody(body->body.get());
        for (auto& [id, entry] : entries)
            if (entry->object && entry->inWorld) world->removeCollisionObject(entry->object.get());
        for (auto& [id, entry] : entries) entry->inWorld = false;
    }

    // What a solid shape is built from; a mesh's vertices and triangles are
    // compared apart (MeshSourceMatches) so that a step neither copies nor sums them.
    static std::array<float, 9> KeyOf(const ColliderGeometry& g) {
        // Position and rotation are left out on purpose: a collider that merely moves keeps its
        // key, and with it its Bullet shape.
        return {static_cast<float>(g.kind), g.halfExtents.x, g.halfExtents.y, g.halfExtents.z, g.radius, g.height,
                static_cast<float>(g.direction), g.convex ? 1.0f : 0.0f, 0.0f};
    }

    // True when a mesh collider still has the vertices, triangles, hull flag and
    // scale its shape was built from.
    static bool MeshSourceMatches(const Entry& e, const MeshCollider& mesh, const Vector3& scale) {
        // The comparison uses the unscaled source vertices and the scale apart, so moving or
        // turning the object does not count as a change, while resizing it does. The cheap tests
        // come first and the vertex lists are compared only if those agree.
        return e.meshScale == scale && e.geometry.convex == mesh.convex && e.meshVertices == mesh.vertices &&
               e.geometry.triangles == mesh.triangles;
    }

    // Reads the collider's shape: a mesh whose source is unchanged only moves.
    // True when the shape must be built again.
    static bool ReadGeometry(Entry& e) {
        const Collider& c = *e.collider;
        if (c.Shape() == ColliderShape::Mesh) {
            const auto& mesh = static_cast<const MeshCollider&>(c);
            const Transform& t = c.GetTransform();
            const Vector3 scale = t.LossyScale();
            // The kind is tested as well because the entry may have been read last as another
            // shape, in which case its stored mesh data says nothing.
            if (e.shapeRead && e.geometry.kind == ColliderShape::Mesh && MeshSourceMatches(e, mesh, scale)) {
                e.geometry.rotation = t.Rotation();
                e.geometry.position = t.Position();
                return false;
            }
            e.geometry = ColliderGeometry::Of(c);
            e.meshVertices = mesh.vertices;
            e.meshScale = scale;
            e.key = KeyOf(e.geometry);
            e.shapeRead = true;
            return true;
        }
        e.geometry = ColliderGeometry::Of(c);
        const auto key = KeyOf(e.geometry);
        // shapeRead tells an entry that was never read from one that is unchanged, so the first
        // read reports a build whatever the key holds.
        if (key == e.key && e.shapeRead) return false;
        e.key = key;
        e.shapeRead = true;
        e.meshVertices.clear();
        return true;
    }

    void BuildShape(Entry& e) {
        const ColliderGeometry& g = e.geometry;
        // The shape goes before the mesh because a triangle shape refers to the btTriangleMesh it
        // was made from. `shape` stays null if the geometry yields nothing usable, and callers
        // treat that as a collider outside the world.
        e.shape.reset();
        e.mesh.reset();
        switch (g.kind) {
        case ColliderShape::Box:
            e.shape = std::make_unique<btBoxShape>(ToBt(g.halfExtents));
            break;
        case ColliderShape::Sphere:
            e.shape = std::make_unique<btSphereShape>(g.radius);
            break;
        case ColliderShape::Capsule: {
            // Bullet's capsule height covers the cylinder alone, without the round caps. Height 2
            // and radius 0.5 give a cylinder of 1; height 0.8 with the same radius would give
            // -0.2, so it is held at 0 and the capsule becomes a sphere.
            float cylinder = std::max(0.0f, g.height - 2 * g.radius);
            if (g.direction == 0)
                e.shape = std::make_unique<btCapsuleShapeX>(g.radius, cylinder);
            else if (g.direction == 2)
                e.shape = std::make_unique<btCapsuleShapeZ>(g.radius, cylinder);
            else
                e.shape = std::make_unique<btCapsuleShape>(g.radius, cylinder);
            break;
        }
        case ColliderShape::Mesh: {
            if (g.vertices.empty()) break;
            if (g.convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                // Passing false puts off the bounding box update, which is then done once for the
                // whole hull instead of once per point.
                for (const Vector3& v : g.vertices) hull->addPoint(ToBt(v), false);
                hull->recalcLocalAabb();
                e.shape = std::move(hull);
                break;
            }
            e.mesh = std::make_unique<btTriangleMesh>();
            int count = static_cast<int>(g.vertices.size());
            // Indices are read in threes and a leftover one or two are ignored: 7 indices give two
            // triangles, starting at 0 and 3, because 6 + 2 is not below 7.
            for (std::size_t i = 0; i + 2 < g.triangles.size(); i += 3) {
                int a = g.triangles[i], b = g.triangles[i + 1], c = g.triangles[i + 2];
                // A triangle that names a vertex outside the list is dropped, and the rest of the
                // mesh is still used.
                if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
                e.mesh->addTriangle(ToBt(g.vertices[a]), ToBt(g.vertices[b]), ToBt(g.vertices[c]));
            }
            // With no triangle left there is nothing to build a tree over, so the collider ends up
            // without a shape.
            if (e.mesh->getNumTriangles() == 0) {
                e.mesh.reset();
                break;
            }
            e.shape = std::make_unique<btBvhTriangleMeshShape>(e.mesh.get(), true);
            break;
        }
        }
        if (e.shape) e.shape->setUserPointer(&e);
    }

    // The shape's pose relative to the object's pose (the centre offset).
    static btTransform OffsetOf(const Collider& c, const ColliderGeometry& g) {
        const Transform& t = c.GetTransform();
        // Turning the world difference back by the inverse rotation gives a fixed offset in the
        // object's own axes. An unrotated object at (10, 0, 0) whose shape is centred at (10, 1,
        // 0) gives (0, 1, 0), and that still holds after the object turns. The offset itself
        // carries no rotation.
        Vector3 local = Quaternion::Inverse(g.rotation) * (g.position - t.Position());
        btTransform offset = btTransform::getIdentity();
        offset.setOrigin(ToBt(local));
        return offset;
    }

    static btTransform PoseOf(const Transform& t) {
        btTransform pose;
        pose.setOrigin(ToBt(t.Position()));
        Quaternion q = t.Rotation();
        pose.setRotation(ToBt(q));
        return pose;
    }

    // Reads shapes and flags; true when Bullet's objects must be rebuilt.
    bool RefreshEntries() {
        bool rebuild = structureDirty;
        for (auto& [id, e] : entries) {
            if (ReadGeometry(*e)) {
                // This frees the shape that the existing Bullet object or body still points at, so
                // the world must not be stepped or queried until Rebuild has replaced them.
                BuildShape(*e);
                rebuild = true;
            }
            // Refreshed on every pass, since a moved centre does not change the key and so causes
            // no rebuild. PlaceObjects then applies the new offset.
            e->offset = OffsetOf(*e->collider, e->geometry);
            if (e->trigger != e->collider->isTrigger) {
                e->trigger = e->collider->isTrigger;
                rebuild = true;
            }
        }
        for (auto& [id, b] : bodies)
            if (b->kinematic != b->rigidbody->isKinematic || b->mass != b->rigidbody->mass) rebuild = true;
        return rebuild;
    }

    // Bullet's triangle tree shape is meant for objects that are not simulated as dynamic, so a
    // non-convex mesh cannot be a body's shape. Such a mesh, like a trigger, rides along as a
    // separate object instead.
    static bool UsableByDynamicBody(const Entry& e) {
        return e.shape && !e.trigger && !(e.geometry.kind == ColliderShape::Mesh && !e.geometry.convex);
    }

    // Makes Bullet's objects anew in three passes: attach colliders to rigidbodies, create the
    // dynamic bodies and choose their shapes, then create objects for the remaining colliders. The
    // order matters, since the last pass must know which shapes are taken and which bodies to
    // ignore. No motion is lost, because velocities live in Rigidbody and ApplyForces sets them
    // again before each step.
    void Rebuild() {
        RemoveAllFromWorld();
        for (auto& [id, e] : entries) {
            e->body = nullptr;
            e->attached = e->collider->AttachedRigidbody();
            // A rigidbody that is not registered in this world counts as absent, so its collider
            // is placed as a static one.
            if (e->attached && !bodies.count(e->attached->GetInstanceID())) e->attached = nullptr;
        }
        for (auto& [id, b] : bodies) {
            Rigidbody& rb = *b->rigidbody;
            b->kinematic = rb.isKinematic;
            b->mass = rb.mass;
            b->primary = nullptr;
            if (b->body) b->body.reset();
            // A kinematic rigidbody gets no Bullet body. Its colliders become kinematic objects in
            // the last pass, and their poses are taken from the transforms.
            if (rb.isKinematic) continue;
            // Looks at the rigidbody's own object, not its children, and takes the first usable
            // collider. The order of GetComponents therefore decides which shape drives the body's
            // inertia and contacts.
            for (Collider* c : rb.GetGameObject().GetComponents<Collider>()) {
                auto it = entries.find(c->GetInstanceID());
                if (it != entries.end() && it->second->attached == &rb && UsableByDynamicBody(*it->second)) {
                    b->primary = it->second.get();
                    break;
                }
            }
            btCollisionShape* shape = b->primary ? b->primary->shape.get() : &b->empty;
            // Bullet treats a mass of 0 as an immovable static body, so zero and negative masses
            // become 0.001 to keep the body dynamic. ApplyForces uses the same floor and the two
            // must agree.
            float mass = rb.mass > 0 ? rb.mass : 1e-3f;
            // Left at zero for a body without a shape. Bullet then gives it an inverse inertia of
            // zero, so torques and torque impulses do not turn it, though angular velocity set
            // directly still does.
            btVector3 inertia(0, 0, 0);
            if (b->primary) shape->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
            info.m_friction = 0.6f;
            info.m_restitution = 0;
            b->body = std::make_unique<btRigidBody>(info);
            // Poses and velocities are set from outside at each step, so the body is kept from
            // falling asleep and ignoring them.
            b->body->setActivationState(DISABLE_DEACTIVATION);
            // Keeps addRigidBody from giving the body the world's gravity. ApplyForces sets
            // gravity per body, following useGravity.
            b->body->setFlags(b->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            // Null when there is no primary collider. EntryOf then returns null, which makes
            // raycasts, overlaps and trigger tests pass over this body.
            b->body->setUserPointer(b->primary);
            if (!b->primary)
                b->body->setCollisionFlags(b->body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            btTransform pose = PoseOf(rb.GetTransform());
            if (b->primary) {
                b->primary->body = b.get();
                // Bullet's body sits at the shape's centre, not at the object's origin. WriteBack
                // undoes this product.
                pose = pose * b->primary->offset;
            }
            b->body->setWorldTransform(pose);
            world->addRigidBody(b->body.get());
        }
        for (auto& [id, e] : entries) {
            if (e->body) {
                // The collider is already in the world as the body's shape; an object of its own
                // would put it there twice.
                e->object.reset();
                continue;
            }
            if (!e->shape) continue;
            e->object = std::make_unique<btCollisionObject>();  // fresh: no ignore pairs with old bodies
            e->object->setCollisionShape(e->shape.get());
            e->object->setUserPointer(e.get());
            int flags = e->attached ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
            if (e->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            e->object->setCollisionFlags(flags);
            e->object->setWorldTransform(PoseOf(e->collider->GetTransform()) * e->offset);
            int group = e->attached ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::StaticFilter;
            // Clears the static and kinematic bits, so these objects pair with dynamic bodies but
            // not with each other. Trigger tests are unaffected: Collect applies its own filter in
            // place of groups and masks.
            int mask = btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter);
            if (e->attached) {
                e->object->setActivationState(DISABLE_DEACTIVATION);
                mask = btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter);
            }
            // A collider riding on a dynamic body (a child's, or a trigger) must not push its own body.
            if (e->attached) {
                auto rider = bodies.find(e->attached->GetInstanceID());
                if (rider != bodies.end() && rider->second->body) {
                    // Noted on both sides, so either object's list names the other. A kinematic
                    // rigidbody has no Bullet body and needs no such pair.
                    e->object->setIgnoreCollisionCheck(rider->second->body.get(), true);
                    rider->second->body->setIgnoreCollisionCheck(e->object.get(), true);
                }
            }
            world->addCollisionObject(e->object.get(), group, mask);
            e->inWorld = true;
        }
        structureDirty = false;
        // Unlike Recorder, this describes the world even if the recording already knows it, since
        // the numbers in recordIds belong to objects that have just been replaced.
        if (Recording* r = physics_recording::active) [[unlikely]]
            RecordBuild(*r);
    }

    // Copies the engine's poses over Bullet's, dynamic bodies included, so a transform moved by
    // the game between steps takes effect as a teleport.
    void PlaceObjects() {
        Recording* r = Recorder();
        for (auto& [id, e] : entries)
            if (e->object && e->inWorld) {
                e->object->setWorldTransform(PoseOf(e->collider->GetTransform()) * e->offset);
                if (r) [[unlikely]]
                    RecordPose(*r, *e->object, false);
            }
        for (auto& [id, b] : bodies) {
            if (!b->body) continue;
            btTransform pose = PoseOf(b->rigidbody->GetTransform());
            if (b->primary) pose = pose * b->primary->offset;
            b->body->setWorldTransform(pose);
            // Bullet keeps a second pose for prediction. It is set as well so that no trace of the
            // old place remains after a jump.
            b->body->setInterpolationWorldTransform(pose);
            if (r) [[unlikely]]
                RecordPose(*r, *b->body, true);
        }
    }

    // The order is fixed: rebuild, place, then update the bounding boxes. Setting a pose does not
    // touch the broadphase, so without the last step queries would search the old places.
    void Sync() override {
        if (RefreshEntries()) Rebuild();
        PlaceObjects();
        world->updateAabbs();
        if (Recording* r = Recorder()) [[unlikely]]
            RecordSimple(*r, Op::UpdateAabbs);
        syncedFrame = engine.GetTime().FrameCount();
    }

    // Syncs at most once per frame unless a collider or rigidbody was added or removed. A
    // transform changed after that sync is not seen by queries until the next one.
    void SyncForQuery() {
        if (structureDirty || syncedFrame != engine.GetTime().FrameCount()) Sync();
    }

    static Entry* EntryOf(const btCollisionObject* object) {
        return object ? static_cast<Entry*>(object->getUserPointer()) : nullptr;
    }

    bool HitTriggers(QueryTriggerInteraction triggers, bool global) const {
        return triggers == QueryTriggerInteraction::Collide || (triggers == QueryTriggerInteraction::UseGlobal && global);
    }

    // Damps the stored velocities, loads them into Bullet and then adds the queued forces. The
    // body must exist, and the queue is emptied at the end so that a force acts for one step.
    void ApplyForces(Body& b, float dt) {
        Rigidbody& rb = *b.rigidbody;
        btRigidBody& body = *b.body;
        // This form of damping cannot reverse the motion, however large drag or dt is. With drag 1
        // and dt 0.02 a speed of 10 becomes 10 / 1.02, about 9.8. Negative drag counts as 0.
        rb.velocity *= 1.0f / (1.0f + dt * std::max(0.0f, rb.drag));
        rb.angularVelocity *= 1.0f / (1.0f + dt * std::max(0.0f, rb.angularDrag));
        body.setLinearVelocity(ToBt(rb.velocity));
        body.setAngularVelocity(ToBt(rb.angularVelocity));
        body.setGravity(rb.useGravity ? ToBt(owner->gravity) : btVector3(0, 0, 0));
        // Must come before the loop, which would otherwise lose the forces it has just applied.
        body.clearForces();
        float mass = rb.mass > 0 ? rb.mass : 1e-3f;
        for (const auto& f : rb.PendingForces()) {
            btVector3 v = ToBt(f.value);
            if (!f.torque) {
                // Forces act over the step and impulses at once. With mass 2 and dt 0.02, a Force
                // of 10 adds 0.1 to the speed and an Impulse of 10 adds 5. Acceleration is
                // multiplied by the mass so that Bullet's division by it cancels out.
                switch (f.mode) {
                case ForceMode::Force: body.applyCentralForce(v); break;
                case ForceMode::Acceleration: body.applyCentralForce(v * mass); break;
                case ForceMode::Impulse: body.applyCentralImpulse(v); break;
                case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + v); break;
                }
            } else {
                switch (f.mode) {
                case ForceMode::Force: body.applyTorque(v); break;
                case ForceMode::Acceleration:
                    // Added straight to the angular velocity, which avoids multiplying by the
                    // inertia tensor only for Bullet to divide it out again.
                    body.setAngularVelocity(body.getAngularVelocity() + v * dt);
                    break;
                case ForceMode::Impulse: body.applyTorqueImpulse(v); break;
                case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + v); break;
                }
            }
        }
        rb.PendingForces().clear();
    }

    void WriteBack(Body& b) {
        Rigidbody& rb = *b.rigidbody;
        btTransform pose = b.body->getWorldTransform();
        // Goes from the shape's centre back to the object's origin. With an offset of (0, 1, 0)
        // and no rotation, a body at height 6 puts the object at height 5.
        if (b.primary) pose = pose * b.primary->offset.inverse();
        Transform& t = rb.GetTransform();
        t.SetPosition(FromBt(pose.getOrigin()));
        t.SetRotation(FromBt(pose.getRotation()));
        rb.velocity = FromBt(b.body->getLinearVelocity());
        rb.angularVelocity = FromBt(b.body->getAngularVelocity());
    }

    void Step(float dt) override {
        Sync();
        Recording* r = Recorder();
        for (auto& [id, b] : bodies) {
            if (b->body) {
                ApplyForces(*b, dt);
                if (r) [[unlikely]]
                    RecordMotion(*r, *b->body);
            } else {
                // Forces queued on a rigidbody without a Bullet body are dropped, so they do not
                // pile up and act at once if it later becomes dynamic.
                b->rigidbody->PendingForces().clear();
            }
        }
        if (dt > 0) {
            // Zero substeps makes Bullet advance by exactly dt in one go, instead of splitting the
            // time into its own fixed steps and carrying over a remainder.
            world->stepSimulation(dt, 0);
            if (r) [[unlikely]]
                RecordSimple(*r, Op::Step, nullptr, dt);
        }
        for (auto& [id, b] : bodies)
            if (b->body) WriteBack(*b);
        // Colliders riding on moved bodies follow before triggers are measured.
        for (auto& [id, e] : entries)
            if (e->object && e->inWorld && e->attached) {
                // Must follow WriteBack, which moved the rigidbody's transform and with it the
                // children these colliders sit on. Static colliders have not moved and are
                // skipped.
                e->object->setWorldTransform(PoseOf(e->collider->GetTransform()) * e->offset);
                world->updateSingleAabb(e->object.get());
                if (r) [[unlikely]] {
                    RecordPose(*r, *e->object, false);
                    RecordSimple(*r, Op::UpdateAabb, e->object.get());
                }
            }
        for (auto& [id, b] : bodies)
            if (b->body) {
                // The bodies have moved since their boxes were last updated, and the trigger tests
                // search by box.
                world->updateSingleAabb(b->body.get());
                if (r) [[unlikely]]
                    RecordSimple(*r, Op::UpdateAabb, b->body.get());
            }
        Triggers();
    }

    // Gathers the distinct entries that touch `self`. The set folds several contact points with
    // one collider into a single result. `accept` is optional and narrows the candidates before
    // the costly shape test.
    struct Collect : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* self = nullptr;
        std::set<Entry*> found;
        std::function<bool(const Entry&)> accept;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const Entry* e = EntryOf(object);
            return e && object != self && (!accept || accept(*e));
        }
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            // Bullet may hand over the two objects in either order, so the one that is not `self`
            // has to be picked out.
            const btCollisionObject* other = a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
            if (Entry* e = EntryOf(other)) found.insert(e);
            return 0;
        }
    };

    // Finds the trigger pairs touching now, compares them with the last step's and sends enter,
    // stay and exit. All events are worked out before the first callback runs, because callbacks
    // may add or remove colliders.
    void Triggers() {
        std::set<PairKey> current;
        Recording* r = Recorder();
        // A collider flagged for destruction is as good as gone: no pairs, no exit.
        auto flagged = [this](int id) {
            Collider* c = Live(id);
            return !c || c->IsDestroyFlagged();
        };
        for (auto& [id, e] : entries) {
            if (!e->trigger || !e->Object() || !(e->inWorld || e->body) || flagged(id)) continue;
            Collect collect;
            collect.self = e->Object();
            world->contactTest(e->Object(), collect);
            if (r) [[unlikely]]
                RecordFound(*r, Op::Contact, e->Object(), collect.found);
            for (Entry* other : collect.found) {
                // At least one side must belong to a rigidbody; two static colliders make no pair.
                if (other == e.get() || (!e->attached && !other->attached) || flagged(other->id)) continue;
                if (e->attached && e->attached == other->attached) continue;  // parts of one body
                // Two overlapping triggers find each other, and ordering the ids merges the finds:
                // 7 finding 3 and 3 finding 7 both give (3, 7).
                current.insert(std::minmax(e->id, other->id));
            }
        }
        std::vector<std::pair<int, PairKey>> events;  // 0 enter, 1 stay, 2 exit
        // If A-B touched before and B-C touch now, B-C is an enter and A-B an exit; a pair in both
        // sets is a stay. The sets are sorted by id, so the order of events does not depend on
        // memory addresses.
        for (const PairKey& p : current) events.push_back({pairs.count(p) ? 1 : 0, p});
        for (const PairKey& p : pairs)
            if (!current.count(p) && !flagged(p.first) && !flagged(p.second)) events.push_back({2, p});
        // Must be stored before any callback runs. Remove erases a collider's pairs from this set,
        // and the loop below reads it to see which events still hold.
        pairs = std::move(current);
        for (const auto& [kind, p] : events) {
            // Earlier callbacks may have dropped a collider (and its pairs).
            if (kind != 2 && !pairs.count(p)) continue;
            Deliver(kind, p.first, p.second);
            // Checked again because the first side's callback may have removed either collider.
            // Exit pairs are no longer in the set, so for them Deliver's own lookup does this
            // work.
            if (kind != 2 && !pairs.count(p)) continue;
            Deliver(kind, p.second, p.first);
        }
    }

    void RecordFound(Recording& r, Op op, const btCollisionObject* self, const std::set<Entry*>& found) {
        physics_recording::Call call;
        call.op = op;
        call.object = self ? RecordId(self) : -1;
        for (const Entry* e : found) call.found.push_back(RecordId(e->Object()));
        // The set is ordered by address, which can differ between runs; sorting by object number
        // gives the recording a stable order.
        std::sort(call.found.begin(), call.found.end());
        r.calls.push_back(std::move(call));
    }

    // Null once the collider has been removed. Callers pass ids around and look them up again
    // instead of keeping pointers across callbacks.
    Collider* Live(int id) const {
        auto it = entries.find(id);
        return it == entries.end() ? nullptr : it->second->collider;
    }

    // The id must be registered, since at() throws otherwise; Deliver checks this first. The
    // returned list belongs to the entry and changes with it, so it should not be held while
    // callbacks run.
    const std::vector<Behaviour*>& ReceiversOf(int id) {
        Entry& e = *entries.at(id);
        const GameObject& object = e.collider->GetGameObject();
        if (!e.receiversRead || e.receiversRevision != object.ComponentsRevision()) {
            e.receivers = object.GetComponents<Behaviour>();
            e.receiversRevision = object.ComponentsRevision();
            e.receiversRead = true;
        }
        return e.receivers;
    }

    // Sends one trigger callback to every behaviour on `to`'s object about `about`.
    void Deliver(int kind, int to, int about) {
        Collider* target = Live(to);
        Collider* other = Live(about);
        if (!target || !other) return;
        // A copy of weak references, because a callback may destroy behaviours or cause the cached
        // list to be read again while this loop runs.
        std::vector<WeakRef<Behaviour>> receivers;
        for (Behaviour* b : ReceiversOf(to)) receivers.emplace_back(b);
        for (auto& ref : receivers) {
            Behaviour* b = ref.Get();
            // Looked up afresh for each receiver: the previous callback may have removed either
            // collider, which ends the delivery.
            other = Live(about);
            if (!other || !Live(to)) return;
            if (!b || b->IsDestroyFlagged()) continue;
            try {
                if (kind == 0)
                    b->OnTriggerEnter(*other);
                else if (kind == 1)
                    b->OnTriggerStay(*other);
                else
                    b->OnTriggerExit(*other);
            } catch (const std::exception& error) {
                Log::Exception(error, b);
            }
        }
    }

    PhysicsWorld* owner = nullptr;

    void Add(Collider& collider) override;
    void Remove(Collider& collider) override;
    void Add(Rigidbody& body) override;
    void Remove(Rigidbody& body) override;
    bool Contains(const Collider& collider) const override;
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers) override;
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask,
                                         QueryTriggerInteraction triggers) override;
};

// For a collider that serves as a body's shape, the rigid body stands in for it. The result can be
// null, for instance before the first rebuild or when the collider has no shape.
btCollisionObject* BulletWorld::Entry::Object() const {
    if (body) return body->body.get();
    return object.get();
}

// Adding a collider twice does nothing. The shape and Bullet object are made at the next Sync.
void BulletWorld::Add(Collider& collider) {
    int id = collider.GetInstanceID();
    if (entries.count(id)) return;
    auto entry = std::make_unique<BulletWorld::Entry>();
    entry->collider = &collider;
    entry->id = id;
    entry->trigger = collider.isTrigger;
    entries.emplace(id, std::move(entry));
    structureDirty = true;
}

void BulletWorld::Remove(Collider& collider) {
    auto it = entries.find(collider.GetInstanceID());
    if (it == entries.end()) return;
    BulletWorld::Entry& e = *it->second;
    // Bullet's objects must leave the world before erase frees them and the shape they point at.
    if (e.object && e.inWorld) world->removeCollisionObject(e.object.get());
    if (e.body) {
        // The body used this shape: take it out until the next rebuild.
        if (e.body->body && e.body->body->isInWorld()) world->removeRigidBody(e.body->body.get());
        e.body->body.reset();
        e.body->primary = nullptr;
    }
    entries.erase(it);
    int id = collider.GetInstanceID();
    // Forgets the collider's trigger pairs, so no exit is sent for it and Triggers skips events
    // still waiting for it.
    std::erase_if(pairs, [id](const PairKey& p) { return p.first == id || p.second == id; });
    structureDirty = true;
}

bool BulletWorld::Contains(const Collider& collider) const {
    return entries.count(collider.GetInstanceID()) != 0;
}

void BulletWorld::Add(Rigidbody& body) {
    int id = body.GetInstanceID();
    if (bodies.count(id)) return;
    auto entry = std::make_unique<BulletWorld::Body>();
    entry->rigidbody = &body;
    entry->id = id;
    bodies.emplace(id, std::move(entry));
    structureDirty = true;
}

void BulletWorld::Remove(Rigidbody& body) {
    auto it = bodies.find(body.GetInstanceID());
    if (it == bodies.end()) return;
    BulletWorld::Body& b = *it->second;
    if (b.body && b.body->isInWorld()) world->removeRigidBody(b.body.get());
    // The collider outlives the rigidbody here. Clearing its links keeps Object() and later hits
    // from following pointers to freed memory until the rebuild places it again.
    if (b.primary) b.primary->body = nullptr;
    for (auto& [id, e] : entries)
        if (e->attached == &body) e->attached = nullptr;
    bodies.erase(it);
    structureDirty = true;
}

bool BulletWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    // Written as a negated comparison so that a NaN distance is refused too. A zero direction has
    // no way to be normalised.
    if (direction.SqrMagnitude() <= 0 || !(maxDistance > 0)) return false;
    SyncForQuery();
    Vector3 dir = direction.Normalized();
    // An infinite maxDistance becomes 100000 here, which keeps the end point finite.
    float length = std::min(maxDistance, kMaxRayLength);
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + dir * length);

    // Keeps the closest hit among colliders that pass the layer and trigger tests. Its
    // needsCollision replaces Bullet's group and mask test, so static, kinematic and dynamic
    // objects are all candidates.
    struct Nearest : btCollisionWorld::RayResultCallback {
        Vector3 origin;
        int mask = 0;
        bool hitTriggers = true;
        btVector3 normal;
        std::vector<const btCollisionObject*>* inside = nullptr;  // set while recording
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const BulletWorld::Entry* e = BulletWorld::EntryOf(object);
            if (!e || !LayerMask::Contains(mask, e->collider->GetGameObject().Layer())) return false;
            if (e->trigger && !hitTriggers) return false;
            // A collider that contains the ray's start is passed over, so a ray cast from inside
            // one can hit what lies beyond it.
            if (!e->geometry.Contains(origin)) return true;
            if (inside) [[unlikely]]
                inside->push_back(object);
            return false;
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            // Storing and returning the nearer fraction lets Bullet cut the ray short and skip
            // anything further away.
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
            // Bullet reports some normals in the object's own axes; those are turned by the
            // object's rotation to reach world space.
            normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            return m_closestHitFraction;
        }
    } nearest;
    nearest.origin = origin;
    nearest.mask = layerMask;
    nearest.hitTriggers = HitTriggers(triggers, owner->queriesHitTriggers);
    // Triangles seen from behind are not hit.
    nearest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    Recording* r = Recorder();
    std::vector<const btCollisionObject*> inside;
    if (r) [[unlikely]]
        nearest.inside = &inside;
    world->rayTest(from, to, nearest);
    if (r) [[unlikely]] {
        physics_recording::Call call;
        call.op = Op::Ray;
        const btVector3 ends[2] = {from, to};
        // Packs the start into v[0] to v[2] and the end into v[3] to v[5].
        for (int k = 0; k < 2; ++k)
            for (int axis = 0; axis < 3; ++axis) call.v[k * 3 + axis] = ends[k][axis];
        call.i[0] = layerMask;
        call.i[1] = nearest.hitTriggers ? 1 : 0;
        for (const btCollisionObject* object : inside) call.list.push_back(RecordId(object));
        call.hit = nearest.hasHit() ? RecordId(nearest.m_collisionObject) : -1;
        call.fraction = nearest.hasHit() ? nearest.m_closestHitFraction : 0;
        r->calls.push_back(std::move(call));
    }
    if (!nearest.hasHit()) return false;
    // A null `hit` means the caller just wants a yes or no.
    if (hit) {
        const BulletWorld::Entry* e = BulletWorld::EntryOf(nearest.m_collisionObject);
        // The fraction is relative to the shortened ray, so it is scaled by `length` and not by
        // maxDistance: 0.25 of a ray of 100 is a distance of 25.
        float distance = nearest.m_closestHitFraction * length;
        hit->point = origin + dir * distance;
        hit->distance = distance;
        Vector3 normal = FromBt(nearest.normal);
        hit->normal = normal.Normalized();
        // The entry cannot be null here, because needsCollision turned away objects without one.
        hit->collider = e->collider;
        hit->transform = &e->collider->GetTransform();
        hit->rigidbody = e->attached;
    }
    return true;
}

// Finds the colliders touching a sphere by testing a temporary object that is never added to the
// world. The result is sorted by instance id, since the set it comes from is ordered by address.
std::vector<Collider*> BulletWorld::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    SyncForQuery();
    // A negative radius counts as 0, and the recorded value below is limited in the same way.
    btSphereShape sphere(std::max(radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    btTransform pose = btTransform::getIdentity();
    pose.setOrigin(ToBt(position));
    probe.setWorldTransform(pose);
    BulletWorld::Collect collect;
    collect.self = &probe;
    bool hitTriggers = HitTriggers(triggers, owner->queriesHitTriggers);
    collect.accept = [&](const BulletWorld::Entry& e) {
        return LayerMask::Contains(layerMask, e.collider->GetGameObject().Layer()) && (hitTriggers || !e.trigger);
    };
    world->contactTest(&probe, collect);
    if (Recording* r = Recorder()) [[unlikely]] {
        RecordFound(*r, Op::Sphere, nullptr, collect.found);
        // RecordFound has just appended this call; the sphere and the filters are filled in
        // afterwards.
        physics_recording::Call& call = r->calls.back();
        call.v[0] = position.x;
        call.v[1] = position.y;
        call.v[2] = position.z;
        call.v[3] = std::max(radius, 0.0f);
        call.i[0] = layerMask;
        call.i[1] = hitTriggers ? 1 : 0;
    }
    std::vector<Collider*> out;
    out.reserve(collect.found.size());
    for (BulletWorld::Entry* e : collect.found) out.push_back(e->collider);
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

namespace {
// Nothing here keeps the pointer, so freeing the world falls to the caller.
physics_backend::World* CreateWorld(Engine& engine, PhysicsWorld& owner) {
    return new BulletWorld(engine, owner);
}
// Pairs the factory with the interface version this code was compiled against.
constexpr physics_backend::Table kTable{physics_backend::kVersion, CreateWorld};
}  // namespace

const physics_backend::Table& BulletBackend() {
    return kTable;
}

}  // namespace platform::detail
