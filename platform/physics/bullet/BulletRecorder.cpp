/*
 * Copies the state of live Bullet objects into plain recording structures that hold numbers and no
 * Bullet pointers. Describe takes a full snapshot of an object, including its shape, while
 * PoseCall and MotionCall capture just the placement or the movement of one already known by an
 * id. The snapshot and the pose call share one pose layout through Pose.
 */
#include "platform/physics/bullet/BulletRecorder.h"

#include <btBulletDynamicsCommon.h>

namespace platform::detail {

namespace {

using physics_recording::Shape;

// Collects a triangle mesh's corners.
struct Corners final : btInternalTriangleIndexCallback {
    // Borrowed, and must be set before the mesh is walked, as the callback writes through it
    // unchecked.
    std::vector<float>* out = nullptr;
    // Appends nine floats per triangle and no indices, so shared corners repeat: a square of two
    // triangles gives 18 floats.
    void internalProcessTriangleIndex(btVector3* triangle, int, int) override {
        for (int k = 0; k < 3; ++k)
            for (int axis = 0; axis < 3; ++axis) out->push_back(triangle[k][axis]);
    }
};

// The meaning of size depends on kind: half extents for a box, the radius for a sphere, and
// radius, length and axis for a capsule. Hulls and meshes fill points instead.
Shape DescribeShape(const btCollisionShape& shape) {
    Shape s;
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        // Bullet keeps a box's extents shrunk by its collision margin, so the margin is added back
        // to get the real size.
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        s.kind = Shape::Box;
        for (int axis = 0; axis < 3; ++axis) s.size[axis] = half[axis];
        break;
    }
    case SPHERE_SHAPE_PROXYTYPE:
        s.kind = Shape::Sphere;
        s.size[0] = static_cast<const btSphereShape&>(shape).getRadius();
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        s.kind = Shape::Capsule;
        s.size[0] = capsule.getRadius();
        // Bullet's half height leaves out the caps. A capsule of radius 0.5 and total height 2 is
        // recorded with length 1.
        s.size[1] = capsule.getHalfHeight() * 2;
        s.size[2] = static_cast<float>(capsule.getUpAxis());
        break;
    }
    case CONVEX_HULL_SHAPE_PROXYTYPE: {
        const auto& hull = static_cast<const btConvexHullShape&>(shape);
        s.kind = Shape::Hull;
        // These are the points as stored, before the shape's local scaling.
        for (int i = 0; i < hull.getNumPoints(); ++i)
            for (int axis = 0; axis < 3; ++axis) s.points.push_back(hull.getUnscaledPoints()[i][axis]);
        break;
    }
    case TRIANGLE_MESH_SHAPE_PROXYTYPE: {
        const auto& mesh = static_cast<const btBvhTriangleMeshShape&>(shape);
        s.kind = Shape::Triangles;
        Corners corners;
        corners.out = &s.points;
        // The box spans the whole float range, so the walk leaves out no triangle.
        const btVector3 far(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        mesh.getMeshInterface()->InternalProcessAllTriangles(&corners, -far, far);
        break;
    }
    // Other shape types are not an error; they keep the defaults of Shape.
    default:
        break;
    }
    return s;
}

}  // namespace

void BulletRecorder::Pose(const btTransform& pose, float* out) {
    const btVector3& o = pose.getOrigin();
    const btQuaternion q = pose.getRotation();
    // Position first, then the rotation with w last. The caller's array needs room for seven
    // floats.
    const float values[7] = {o.x(), o.y(), o.z(), q.x(), q.y(), q.z(), q.w()};
    for (int k = 0; k < 7; ++k) out[k] = values[k];
}

physics_recording::Call BulletRecorder::PoseCall(const btCollisionObject& object, int id, bool body) {
    physics_recording::Call call;
    call.op = physics_recording::Op::Pose;
    call.object = id;
    call.i[0] = body ? 1 : 0;
    Pose(object.getWorldTransform(), call.v);
    return call;
}

physics_recording::Call BulletRecorder::MotionCall(const btRigidBody& body, int id) {
    physics_recording::Call call;
    call.op = physics_recording::Op::Motion;
    call.object = id;
    // The order fixes the layout of v, three floats each: angular velocity starts at v[3] and
    // total torque at v[12].
    const btVector3 values[5] = {body.getLinearVelocity(), body.getAngularVelocity(), body.getGravity(),
                                 body.getTotalForce(), body.getTotalTorque()};
    for (int k = 0; k < 5; ++k)
        for (int axis = 0; axis < 3; ++axis) call.v[k * 3 + axis] = values[k][axis];
    return call;
}

physics_recording::Object BulletRecorder::Describe(const btCollisionObject& object) {
    physics_recording::Object o;
    // The object must already have a shape, since the pointer is dereferenced unchecked.
    o.shape = DescribeShape(*object.getCollisionShape());
    Pose(object.getWorldTransform(), o.pose);
    o.collisionFlags = object.getCollisionFlags();
    o.activation = object.getActivationState();
    o.friction = object.getFriction();
    o.restitution = object.getRestitution();
    // There is no proxy until the object is added to a world; group and mask then keep their
    // defaults.
    if (const btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        o.group = proxy->m_collisionFilterGroup;
        o.mask = proxy->m_collisionFilterMask;
    }
    // The upcast gives null for objects that are not rigid bodies, which skip the mass fields.
    if (const btRigidBody* body = btRigidBody::upcast(&object)) {
        o.body = true;
        // Bullet stores the inverse mass, with 0 for a body that forces cannot move. That case is
        // recorded as mass 0 to avoid dividing by zero; an inverse of 0.5 gives 2.
        o.mass = body->getInvMass() > 0 ? 1 / body->getInvMass() : 0;
        const btVector3 inertia = body->getLocalInertia();
        for (int axis = 0; axis < 3; ++axis) o.inertia[axis] = inertia[axis];
        o.bodyFlags = body->getFlags();
    }
    return o;
}

}  // namespace platform::detail
