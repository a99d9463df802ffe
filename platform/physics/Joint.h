/*
 * Declares a common joint base and four concrete kinds as components made of public fields, with
 * no methods of their own. Each class is followed by macros that name its type and list its
 * fields. The derived records name Joint as their base and list just the fields they add.
 */
#pragma once
// Joints between rigidbodies, kept as data: scene files and prefabs carry them and
// game code reads, sets and destroys them, but the simulation does not constrain
// bodies by them.

#include "platform/codec/Record.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

// The type is only named inside WeakRef here, so its full header is not included.
class Rigidbody;

class Joint : public Component {
    HF_TYPE_BODY(Joint)
public:
    // Held weakly, because the other body has its own lifetime and may go before the joint does.
    WeakRef<Rigidbody> connectedBody;
    Vector3 anchor;
    Vector3 connectedAnchor;
    Vector3 axis{1, 0, 0};
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;
    // The default is huge but finite, so a test for infinity does not recognise it.
    float breakForce = 1e30f;
    float breakTorque = 1e30f;
};
// The base is marked as not creatable, unlike the four kinds below.
HF_TYPE(Joint, "Platform.Physics.Joint", HF_BASES(Component), .module = "Platform", .creatable = false)
HF_RECORD(Joint, connectedBody, anchor, connectedAnchor, axis, autoConfigureConnectedAnchor, enableCollision,
          breakForce, breakTorque)

class FixedJoint : public Joint {
    HF_TYPE_BODY(FixedJoint)
public:
    float massScale = 1;
    float connectedMassScale = 1;
};
HF_TYPE(FixedJoint, "Platform.Physics.FixedJoint", HF_BASES(Joint), .module = "Platform")
HF_RECORD_DERIVED(FixedJoint, Joint, massScale, connectedMassScale)

class HingeJoint : public Joint {
    HF_TYPE_BODY(HingeJoint)
public:
    bool useLimits = false;
    // Both limits start at 0, so turning on useLimits alone describes a range of zero width.
    float minLimit = 0;
    float maxLimit = 0;
    // Turning this on alone describes a spring of zero strength, since spring and damper start at
    // 0.
    bool useSpring = false;
    float spring = 0;
    float damper = 0;
};
HF_TYPE(HingeJoint, "Platform.Physics.HingeJoint", HF_BASES(Joint), .module = "Platform")
HF_RECORD_DERIVED(HingeJoint, Joint, useLimits, minLimit, maxLimit, useSpring, spring, damper)

class SpringJoint : public Joint {
    HF_TYPE_BODY(SpringJoint)
public:
    float spring = 10;
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;
};
HF_TYPE(SpringJoint, "Platform.Physics.SpringJoint", HF_BASES(Joint), .module = "Platform")
HF_RECORD_DERIVED(SpringJoint, Joint, spring, damper, minDistance, maxDistance)

class CharacterJoint : public Joint {
    HF_TYPE_BODY(CharacterJoint)
public:
    // The default is perpendicular to the base class's default axis, which is X.
    Vector3 swingAxis{0, 1, 0};
    // The low limit is negative by default: -20 to 70 spans 90.
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    float swing1Limit = 40;
    float swing2Limit = 40;
};
HF_TYPE(CharacterJoint, "Platform.Physics.CharacterJoint", HF_BASES(Joint), .module = "Platform")
HF_RECORD_DERIVED(CharacterJoint, Joint, swingAxis, lowTwistLimit, highTwistLimit, swing1Limit, swing2Limit)

}  // namespace platform
