/*
 * Makes recorded physics calls again on a plain Bullet world and, on request, collects the answers
 * of its queries. A Build call replaces the whole content of the world; the calls after it name
 * objects by their index in that Build's list, move them, step the world or query it. Each
 * object's user pointer leads to an Info, from which the query callbacks read layer, trigger state
 * and index. The world lasts from one Play to the next, so ranges have to be played in recorded
 * order.
 */
#include "bench/platform/replay/PhysicsReplay.h"

#include <algorithm>
#include <set>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/LayerMask.h"

namespace benchreplay {

namespace rec = platform::physics_recording;

namespace {

btVector3 V(const float* v) {
    return {v[0], v[1], v[2]};
}
// Seven floats: the position, then the rotation as x, y, z, w.
btTransform Pose(const float* p) {
    return btTransform(btQuaternion(p[3], p[4], p[5], p[6]), V(p));
}

// What the game's filters read of an object.
struct Info {
    // The object's place in the list given to Build, which is also how query answers name it.
    int index = 0;
    int layer = 0;
    bool trigger = false;
};

const Info* InfoOf(const btCollisionObject* object) {
    return object ? static_cast<const Info*>(object->getUserPointer()) : nullptr;
}

// Gathers the indexes of the objects touching `self`. Its needsCollision replaces Bullet's group
// and mask test, so layers and triggers alone decide. The set keeps an object once however many
// contact points it has, and in ascending order.
struct Collect : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    // All bits set lets every layer through; a Contact call leaves it so.
    int mask = -1;
    bool hitTriggers = true;
    std::set<int> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Info* info = InfoOf(object);
        if (!info || object == self) return false;
        return platform::LayerMask::Contains(mask, info->layer) && (hitTriggers || !info->trigger);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may pass the pair in either order, so the other object is whichever is not
        // `self`.
        const btCollisionObject* other = a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
        if (const Info* info = InfoOf(other)) found.insert(info->index);
        return 0;
    }
};

// Keeps the closest hit of a ray among the objects that pass the layer, trigger and `inside`
// tests.
struct Nearest : btCollisionWorld::RayResultCallback {
    int mask = 0;
    bool hitTriggers = true;
    // Indexes of objects the ray passes through. It must be set before rayTest, because
    // needsCollision reads it without a null check.
    const std::vector<int>* inside = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Info* info = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!info || !platform::LayerMask::Contains(mask, info->layer)) return false;
        if (info->trigger && !hitTriggers) return false;
        return std::find(inside->begin(), inside->end(), info->index) == inside->end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
        // Only a strictly nearer hit replaces the kept one: of 0.6, 0.3 and 0.3 the first 0.3
        // stays. The returned fraction lets Bullet skip whatever lies farther along the ray.
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        // hasHit looks at this pointer, so without it each ray would count as a miss.
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }
};

}  // namespace

// `world` is declared after the parts it points to, so it is destroyed before them. The destructor
// calls Clear first, while the world can still let go of its objects.
struct PhysicsReplay::World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    // Objects point into this vector, so it must not grow while they exist; Build sizes it once
    // beforehand.
    std::vector<Info> infos;

    ~World() { Clear(); }

    void Clear() {
        // Objects leave the world before they are destroyed, and rigid bodies need their own
        // removal call. After that the order follows the pointers: objects use shapes, and
        // triangle shapes use meshes.
        for (auto& object : objects) {
            if (auto* body = btRigidBody::upcast(object.get()))
                world.removeRigidBody(body);
            else
                world.removeCollisionObject(object.get());
        }
        objects.clear();
        shapes.clear();
        meshes.clear();
        infos.clear();
    }

    // The new shape is owned by `shapes` and lives until Clear. `size` holds half extents for a
    // box, the radius for a sphere, and radius, height and axis for a capsule. Bullet's capsule
    // height leaves out the round ends: radius 0.5 with height 1 is 2 long in all.
    btCollisionShape* Shape(const rec::Shape& s) {
        std::unique_ptr<btCollisionShape> shape;
        switch (s.kind) {
        case rec::Shape::Box: shape = std::make_unique<btBoxShape>(V(s.size)); break;
        case rec::Shape::Sphere: shape = std::make_unique<btSphereShape>(s.size[0]); break;
        case rec::Shape::Capsule:
            if (s.size[2] == 0)
                shape = std::make_unique<btCapsuleShapeX>(s.size[0], s.size[1]);
            else if (s.size[2] == 2)
                shape = std::make_unique<btCapsuleShapeZ>(s.size[0], s.size[1]);
            else
                shape = std::make_unique<btCapsuleShape>(s.size[0], s.size[1]);
            break;
        case rec::Shape::Hull: {
            auto hull = std::make_unique<btConvexHullShape>();
            // Passing false puts off the bounds, which are computed once after the loop. An
            // incomplete last point is dropped: 7 floats give 2 points.
            for (std::size_t i = 0; i + 2 < s.points.size(); i += 3) hull->addPoint(V(&s.points[i]), false);
            hull->recalcLocalAabb();
            shape = std::move(hull);
            break;
        }
        case rec::Shape::Triangles: {
            auto mesh = std::make_unique<btTriangleMesh>();
            // Nine floats make a triangle, and an incomplete one at the end is dropped: 20 floats
            // give 2.
            for (std::size_t i = 0; i + 8 < s.points.size(); i += 9)
                mesh->addTriangle(V(&s.points[i]), V(&s.points[i + 3]), V(&s.points[i + 6]));
            shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
            // The shape only refers to the triangle mesh, so the mesh is kept alive here.
            meshes.push_back(std::move(mesh));
            break;
        }
        case rec::Shape::Empty: shape = std::make_unique<btEmptyShape>(); break;
        }
        shapes.push_back(std::move(shape));
        return shapes.back().get();
    }

    // Works in three passes: make the objects, link the pairs that ignore each other, then add
    // them to the world. Flags and poses are thus in place when Bullet reads them on adding.
    void Build(const std::vector<rec::Object>& described) {
        Clear();
        infos.resize(described.size());
        for (std::size_t i = 0; i < described.size(); ++i) {
            const rec::Object& o = described[i];
            infos[i] = {static_cast<int>(i), o.layer, o.trigger};
            btCollisionShape* shape = Shape(o.shape);
            std::unique_ptr<btCollisionObject> object;
            if (o.body) {
                // No motion state is used, so poses are set directly, and the inertia is the
                // recorded one instead of being worked out from the shape.
                btRigidBody::btRigidBodyConstructionInfo info(o.mass, nullptr, shape, V(o.inertia));
                info.m_friction = o.friction;
                info.m_restitution = o.restitution;
                auto body = std::make_unique<btRigidBody>(info);
                // Set before the body is added, as addRigidBody reads these flags to decide
                // whether the body gets the world's gravity.
                body->setFlags(o.bodyFlags);
                object = std::move(body);
            } else {
                object = std::make_unique<btCollisionObject>();
                object->setCollisionShape(shape);
            }
            object->setCollisionFlags(o.collisionFlags);
            object->forceActivationState(o.activation);
            object->setWorldTransform(Pose(o.pose));
            object->setUserPointer(&infos[i]);
            objects.push_back(std::move(object));
        }
        for (std::size_t i = 0; i < described.size(); ++i) {
            // An index outside the list means there is no partner. The partner may come later in
            // the list, which is why this waits until all objects exist.
            const int other = described[i].ignores;
            if (other < 0 || other >= static_cast<int>(objects.size())) continue;
            objects[i]->setIgnoreCollisionCheck(objects[other].get(), true);
            objects[other]->setIgnoreCollisionCheck(objects[i].get(), true);
        }
        for (std::size_t i = 0; i < described.size(); ++i) {
            if (auto* body = btRigidBody::upcast(objects[i].get()))
                world.addRigidBody(body, described[i].group, described[i].mask);
            else
                world.addCollisionObject(objects[i].get(), described[i].group, described[i].mask);
        }
    }

    btCollisionObject* Object(int index) const {
        return index >= 0 && index < static_cast<int>(objects.size()) ? objects[index].get() : nullptr;
    }
};

PhysicsReplay::PhysicsReplay(const rec::Recording& recording, float gravityY)
    : recording_(recording), world_(std::make_unique<World>()) {
    world_->world.setGravity(btVector3(0, gravityY, 0));
}

PhysicsReplay::~PhysicsReplay() = default;

void PhysicsReplay::Play(std::size_t from, std::size_t to, std::vector<PhysicsFound>* found) {
    World& w = *world_;
    to = std::min(to, recording_.calls.size());
    for (std::size_t k = from; k < to; ++k) {
        const rec::Call& call = recording_.calls[k];
        btCollisionObject* object = w.Object(call.object);
        switch (call.op) {
        // Destroys the objects of the Build before it, so indexes now refer to the new list.
        case rec::Op::Build: w.Build(call.objects); break;
        case rec::Op::Pose:
            if (!object) break;
            object->setWorldTransform(Pose(call.v));
            // Moves the interpolation pose along only when recorded so; otherwise it stays at the
            // old pose.
            if (call.i[0]) object->setInterpolationWorldTransform(Pose(call.v));
            break;
        case rec::Op::Motion:
            if (auto* body = btRigidBody::upcast(object)) {
                // `v` holds five vectors: linear velocity, angular velocity, gravity, force and
                // torque. Old forces are cleared before the new ones are applied, so two Motion
                // calls before a step do not add up.
                body->setLinearVelocity(V(call.v));
                body->setAngularVelocity(V(call.v + 3));
                body->setGravity(V(call.v + 6));
                body->clearForces();
                body->applyCentralForce(V(call.v + 9));
                body->applyTorque(V(call.v + 12));
            }
            break;
        case rec::Op::UpdateAabbs: w.world.updateAabbs(); break;
        // Setting a pose does not move the object's broadphase box, so queries find it at the new
        // place only after such an update.
        case rec::Op::UpdateAabb:
            if (object) w.world.updateSingleAabb(object);
            break;
        // With zero substeps Bullet makes a single step of exactly the given time instead of
        // dividing it into fixed ones.
        case rec::Op::Step: w.world.stepSimulation(call.v[0], 0); break;
        case rec::Op::Ray: {
            Nearest nearest;
            nearest.mask = call.i[0];
            nearest.hitTriggers = call.i[1] != 0;
            nearest.inside = &call.list;
            // Triangles facing away from the ray are not hit.
            nearest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
            w.world.rayTest(V(call.v), V(call.v + 3), nearest);
            if (found) {
                const Info* info = nearest.hasHit() ? InfoOf(nearest.m_collisionObject) : nullptr;
                // A miss is reported as index -1 with fraction 0, so the index has to be checked
                // first.
                found->push_back({info ? info->index : -1, nearest.hasHit() ? nearest.m_closestHitFraction : 0, {}});
            }
            break;
        }
        case rec::Op::Contact:
        case rec::Op::Sphere: {
            Collect collect;
            btSphereShape sphere(call.v[3]);
            btCollisionObject probe;
            btCollisionObject* self = object;
            // A Sphere call tests a temporary probe that is never added to the world, with the
            // recorded mask and trigger choice. A Contact call tests an existing object and keeps
            // the callback's defaults, so triggers count too.
            if (call.op == rec::Op::Sphere) {
                probe.setCollisionShape(&sphere);
                btTransform pose = btTransform::getIdentity();
                pose.setOrigin(V(call.v));
                probe.setWorldTransform(pose);
                collect.mask = call.i[0];
                collect.hitTriggers = call.i[1] != 0;
                self = &probe;
            }
            if (!self) break;
            collect.self = self;
            w.world.contactTest(self, collect);
            // The copy keeps the set's order: contacts with 7, 2 and 7 are reported as 2, 7.
            if (found) found->push_back({-1, 0, std::vector<int>(collect.found.begin(), collect.found.end())});
            break;
        }
        }
    }
}

}  // namespace benchreplay
