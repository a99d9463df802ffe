/*
 * Lets a physics test make a named, placed collider in one call, with or without a body. Box and
 * Sphere set up the shape and hand the object to AddBody. Probe attaches a TriggerProbe that
 * writes to the fixture's record while the world steps, and the test then compares the recorded
 * calls.
 */
#pragma once
// A headless engine with the physics components registered, and helpers that
// build colliders and bodies in a few lines.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

// None adds no Rigidbody at all; the other two add one and differ in isKinematic.
enum class BodyKind { None, Kinematic, Dynamic };

// Records "<label>.Enter(<other>)", "...Stay(...)" and "...Exit(...)".
class TriggerProbe : public Behaviour {
    HF_TYPE_BODY(TriggerProbe)
public:
    CallRecord* record = nullptr;
    std::string label;
    void OnTriggerEnter(Collider& other) override { Write("Enter", other); }
    void OnTriggerStay(Collider& other) override { Write("Stay", other); }
    void OnTriggerExit(Collider& other) override { Write("Exit", other); }

private:
    void Write(const char* what, Collider& other) {
        // With the label "Zone", a collider named "Ball" coming in is written as
        // "Zone.Enter(Ball)". A probe without a record stays silent.
        if (record) record->Add(label + "." + what + "(" + other.Name() + ")");
    }
};
HF_TYPE(TriggerProbe, "Tests.Physics.TriggerProbe", HF_BASES(Behaviour))

class PhysicsTestWorld : public TestWorld {
protected:
    PhysicsTestWorld() { RegisterPhysicsComponents(); }

    BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size = Vector3::One(), bool trigger = false,
                     BodyKind body = BodyKind::None) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition(position);
        auto& box = go.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        AddBody(go, body);
        return box;
    }

    SphereCollider& Sphere(const std::string& name, Vector3 position, float radius, bool trigger = false,
                           BodyKind body = BodyKind::None) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition(position);
        auto& sphere = go.AddComponent<SphereCollider>();
        sphere.radius = radius;
        sphere.isTrigger = trigger;
        AddBody(go, body);
        return sphere;
    }

    // Returns null for BodyKind::None, so a caller must check before using the result.
    static Rigidbody* AddBody(GameObject& go, BodyKind body) {
        if (body == BodyKind::None) return nullptr;
        auto& rb = go.AddComponent<Rigidbody>();
        rb.isKinematic = body == BodyKind::Kinematic;
        // A Dynamic body does not fall from where it was placed; a test about falling has to turn
        // gravity on.
        rb.useGravity = false;
        return &rb;
    }

    TriggerProbe& Probe(Component& on, const std::string& label) {
        auto& probe = on.GetGameObject().AddComponent<TriggerProbe>();
        // The probe only points at the fixture's record. Several probes may share it, and their
        // labels tell the entries apart.
        probe.record = &record;
        probe.label = label;
        return probe;
    }

    // One fixed step (the default frame of 1/30 s holds one step of 0.03 s).
    void StepPhysics(int frames = 1) { Step(frames); }
};

}  // namespace platform::testing
