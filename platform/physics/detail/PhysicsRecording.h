#pragma once
// A record of every call the physics simulation makes into Bullet, for a
// benchmark that replays them on a bare Bullet world beside the engine's frame.
//
// Off unless a recording is set: the simulation tests one pointer per call.
// Objects are numbered afresh at each rebuild (a Build call holds them all);
// a later call names an object by that number.

#include <cstdint>
#include <vector>

namespace platform::physics_recording {

struct Shape {
    enum Kind : std::uint8_t { Empty, Box, Sphere, Capsule, Hull, Triangles } kind = Empty;
    float size[3] = {0, 0, 0};  // box half extents; sphere radius; capsule radius, height, up axis
    std::vector<float> points;  // hull points, or three corners per triangle
};

struct Object {
    bool body = false;  // a rigid body, else a plain collision object
    Shape shape;
    float pose[7] = {0, 0, 0, 0, 0, 0, 1};  // origin, rotation (x, y, z, w)
    float mass = 0;
    float inertia[3] = {0, 0, 0};
    float friction = 0;
    float restitution = 0;
    int collisionFlags = 0;
    int bodyFlags = 0;
    int activation = 0;
    int group = 0;
    int mask = 0;
    int ignores = -1;  // the body this object must not touch
    int layer = 0;
    bool trigger = false;
};

enum class Op : std::uint8_t {
    Build,        // objects: the world torn down and made again
    Pose,         // object, v[0..6]; i[0] set: a body (interpolation pose too)
    Motion,       // object, linear and angular velocity, gravity, force, torque in v[0..14]
    UpdateAabbs,  // every object
    UpdateAabb,   // object
    Step,         // v[0]: dt
    Ray,          // v[0..5]: from, to; i[0] layer mask, i[1] triggers hit; list: objects the ray starts in
    Contact,      // object: a trigger's pairs
    Sphere,       // v[0..3]: centre, radius; i[0] layer mask, i[1] triggers hit
};

struct Call {
    Op op = Op::Step;
    int object = -1;
    int i[2] = {0, 0};
    float v[15] = {};
    std::vector<int> list;
    // What the call found: the nearest object hit and its fraction, or the objects touched.
    int hit = -1;
    float fraction = 0;
    std::vector<int> found;
    std::vector<Object> objects;  // Build only
};

struct Recording {
    std::vector<Call> calls;
    // Where each frame's calls end, as the benchmark marks them.
    std::vector<std::size_t> frameEnds;
};

// The recording that is being made; null when none is.
inline Recording* active = nullptr;

}  // namespace platform::physics_recording
