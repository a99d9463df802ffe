/*
 * Runs 2-D overlap queries and trigger events on circles and oriented boxes, without Bullet.
 * Colliders register by instance ID when enabled and leave when disabled or destroyed. Step moves
 * the bodies, measures the shapes, compares the overlapping pairs with those of the last step in
 * pairs_, and delivers enter, stay and exit to both sides. Callbacks may remove colliders in the
 * middle of this, so delivery works from IDs and looks them up again.
 */
#include "platform/physics/detail/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/EngineServices.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

namespace {

// A circle or an oriented box in world XY.
struct Shape2D {
    bool circle = true;
    Vector2 centre;
    float radius = 0;
    Vector2 half;
    float cosA = 1, sinA = 0;

    // Turns by the opposite angle to undo the shape's rotation: for a box at the origin turned 90
    // degrees, (0, 3) becomes (3, 0).
    Vector2 ToLocal(Vector2 p) const {
        Vector2 d = p - centre;
        return {d.x * cosA + d.y * sinA, -d.x * sinA + d.y * cosA};
    }
    Vector2 AxisX() const { return {cosA, sinA}; }
    Vector2 AxisY() const { return {-sinA, cosA}; }
};

Shape2D ShapeOf(const Collider2D& c) {
    const Transform& t = c.GetTransform();
    Vector3 scale = t.LossyScale();
    float angle = t.EulerAngles().z * 0.017453292f;
    Shape2D s;
    s.cosA = std::cos(angle);
    s.sinA = std::sin(angle);
    Vector2 offset{c.offset.x * scale.x, c.offset.y * scale.y};
    Vector3 p = t.Position();
    s.centre = Vector2{p.x, p.y} + Vector2{offset.x * s.cosA - offset.y * s.sinA, offset.x * s.sinA + offset.y * s.cosA};
    // A collider that is neither type keeps the defaults, a circle of radius 0, and so behaves as
    // a point at its centre.
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        s.radius = std::fabs(circle->radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    } else if (const auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        s.circle = false;
        s.half = {std::fabs(box->size.x * scale.x) * 0.5f, std::fabs(box->size.y * scale.y) * 0.5f};
    }
    return s;
}

bool CircleBox(const Shape2D& circle, const Shape2D& box) {
    Vector2 local = box.ToLocal(circle.centre);
    // The box point closest to the circle's centre. A centre inside the box is its own nearest
    // point, at distance 0, so even a circle of radius 0 overlaps there.
    Vector2 nearest{std::clamp(local.x, -box.half.x, box.half.x), std::clamp(local.y, -box.half.y, box.half.y)};
    return (local - nearest).SqrMagnitude() <= circle.radius * circle.radius;
}

float Project(const Shape2D& box, Vector2 axis) {
    // Half the length of the box's shadow on axis, which must be a unit vector: half (1, 1) turned
    // 45 degrees gives about 1.41 on x.
    return box.half.x * std::fabs(Vector2::Dot(box.AxisX(), axis)) + box.half.y * std::fabs(Vector2::Dot(box.AxisY(), axis));
}

bool BoxBox(const Shape2D& a, const Shape2D& b) {
    Vector2 d = b.centre - a.centre;
    // Two rectangles are apart exactly when a gap shows along one of their edge directions, so
    // these four axes settle it; touching counts as overlap.
    for (Vector2 axis : {a.AxisX(), a.AxisY(), b.AxisX(), b.AxisY()})
        if (std::fabs(Vector2::Dot(d, axis)) > Project(a, axis) + Project(b, axis)) return false;
    return true;
}

bool Overlaps(const Shape2D& a, const Shape2D& b) {
    if (a.circle && b.circle) {
        float r = a.radius + b.radius;
        return (a.centre - b.centre).SqrMagnitude() <= r * r;
    }
    if (a.circle) return CircleBox(a, b);
    if (b.circle) return CircleBox(b, a);
    return BoxBox(a, b);
}

}  // namespace

bool Collider2D::OverlapPoint(Vector2 point) const {
    Shape2D probe;
    probe.centre = point;
    return Overlaps(ShapeOf(*this), probe);
}

Collider2D::~Collider2D() {
    if (auto* world = detail::PhysicsWorld2D::Find()) world->Remove(*this);
}

void Collider2D::OnEnable() {
    detail::PhysicsWorld2D::Current().Add(*this);
}

void Collider2D::OnDisable() {
    if (auto* world = detail::PhysicsWorld2D::Find()) world->Remove(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    for (Rigidbody2D* body : GetComponentsInParent<Rigidbody2D>(true))
        if (!body->IsDestroyFlagged()) return body;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    return detail::PhysicsWorld2D::Current().Overlap(point, radius, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    auto all = OverlapCircleAll(point, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    return OverlapCircle(point, 0, layerMask);
}

Vector2 Physics2D::gravity() {
    return detail::PhysicsWorld2D::Current().gravity;
}

void Physics2D::SetGravity(Vector2 value) {
    detail::PhysicsWorld2D::Current().gravity = value;
}

namespace detail {

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) {
    // Stepped by the 3-D world's hook so that Physics::Simulate steps both.
    (void)engine;
}

PhysicsWorld2D& PhysicsWorld2D::Current() {
    return Service<PhysicsWorld2D>();
}

PhysicsWorld2D* PhysicsWorld2D::Find() {
    return FindService<PhysicsWorld2D>();
}

void PhysicsWorld2D::Add(Collider2D& collider) {
    colliders_.emplace(collider.GetInstanceID(), &collider);
    PhysicsWorld::Current();  // makes sure a physics step runs
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
    int id = collider.GetInstanceID();
    // OnDisable and the destructor may both come here; the second call finds nothing and stops.
    // Dropping the pairs below means a removed collider causes no exit event, and lets Step cancel
    // its pending ones.
    if (!colliders_.erase(id)) return;
    std::erase_if(pairs_, [id](const auto& p) { return p.first == id || p.second == id; });
}

Collider2D* PhysicsWorld2D::Live(int id) const {
    auto it = colliders_.find(id);
    return it == colliders_.end() ? nullptr : it->second;
}

std::vector<Collider2D*> PhysicsWorld2D::Overlap(Vector2 point, float radius, int layerMask) const {
    Shape2D probe;
    probe.centre = point;
    // CircleBox squares the radius, so -2 would otherwise act as 2.
    probe.radius = std::max(radius, 0.0f);
    std::vector<Collider2D*> out;
    for (const auto& [id, c] : colliders_)
        if (LayerMask::Contains(layerMask, c->GetGameObject().Layer()) && Overlaps(ShapeOf(*c), probe)) out.push_back(c);
    return out;
}

void PhysicsWorld2D::Step(float dt) {
    std::set<Rigidbody2D*> moved;
    for (const auto& [id, c] : colliders_) {
        Rigidbody2D* body = c->AttachedRigidbody();
        // A body with several colliders is met several times; the insert lets it move once per
        // step.
        if (!body || body->bodyType == RigidbodyType2D::Static || !moved.insert(body).second) continue;
        // Velocity changes before the move uses it: from rest, gravity -10 at scale 1 and dt 0.1
        // gives velocity -1 and a move of -0.1.
        if (body->bodyType == RigidbodyType2D::Dynamic) body->velocity += gravity * (body->gravityScale * dt);
        body->GetTransform().Translate(Vector3(body->velocity.x, body->velocity.y, 0) * dt, Space::World);
    }
    // Measured after the moves above, so that pairs are compared at the same moment.
    std::vector<std::pair<int, Shape2D>> shapes;
    for (const auto& [id, c] : colliders_)
        if (!c->IsDestroyFlagged()) shapes.emplace_back(id, ShapeOf(*c));
    std::set<std::pair<int, int>> current;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            Collider2D* a = colliders_.at(shapes[i].first);
            Collider2D* b = colliders_.at(shapes[j].first);
            if (!a->isTrigger && !b->isTrigger) continue;
            if (!a->AttachedRigidbody() && !b->AttachedRigidbody()) continue;
            if (Overlaps(shapes[i].second, shapes[j].second)) current.insert({shapes[i].first, shapes[j].first});
        }
    // Kind 0 is enter, 1 stay and 2 exit. The list holds its own copy of the IDs, so callbacks may
    // change colliders_ and pairs_ while it is walked.
    std::vector<std::pair<int, std::pair<int, int>>> events;
    for (const auto& p : current) events.push_back({pairs_.count(p) ? 1 : 0, p});
    auto flagged = [this](int id) {
        Collider2D* c = Live(id);
        return !c || c->IsDestroyFlagged();
    };
    for (const auto& p : pairs_)
        if (!current.count(p) && !flagged(p.first) && !flagged(p.second)) events.push_back({2, p});
    // Replaced before delivery, so that a Remove made from a callback edits the set that the
    // checks below read.
    pairs_ = std::move(current);
    for (const auto& [kind, p] : events) {
        // Skips an enter or stay whose pair an earlier callback removed; the check repeats between
        // the two sides. An exit pair has already left pairs_, so it relies on the lookups in
        // Deliver.
        if (kind != 2 && !pairs_.count(p)) continue;
        Deliver(kind, p.first, p.second);
        if (kind != 2 && !pairs_.count(p)) continue;
        Deliver(kind, p.second, p.first);
    }
}

void PhysicsWorld2D::Deliver(int kind, int to, int about) {
    Collider2D* target = Live(to);
    if (!target || !Live(about)) return;
    // Weak references, because a callback may destroy another component in this list.
    std::vector<WeakRef<Behaviour>> receivers;
    for (Behaviour* b : target->GetGameObject().GetComponents<Behaviour>()) receivers.emplace_back(b);
    for (auto& ref : receivers) {
        // Looked up again for each receiver, since the previous one may have removed either
        // collider.
        Collider2D* other = Live(about);
        if (!other || !Live(to)) return;
        Behaviour* b = ref.Get();
        if (!b || b->IsDestroyFlagged()) continue;
        // A std::exception is logged against its receiver, and the remaining receivers still get
        // the event.
        try {
            if (kind == 0)
                b->OnTriggerEnter2D(*other);
            else if (kind == 1)
                b->OnTriggerStay2D(*other);
            else
                b->OnTriggerExit2D(*other);
        } catch (const std::exception& error) {
            Log::Exception(error, b);
        }
    }
}

}  // namespace detail
}  // namespace platform
