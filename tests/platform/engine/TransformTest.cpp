// Hierarchy changes and pose conversions.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {
namespace {

using Hierarchy = TestWorld;

// Positions here pass through rotations and scales, so components are compared one by one with an
// absolute tolerance of 1e-4 instead of exactly.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The single-argument SetParent recomputes the child's local pose so that its world pose stays
// put. The child lies (-9, 2, 3) from the parent; undoing the 90 degree yaw gives (-3, 2, -9), and
// undoing the scale of 2 gives a local position of (-1.5, 1, -4.5).
TEST_F(Hierarchy, SetParentKeepsTheWorldPoseByDefault) {
    Transform& parent = GameObject::Create("Parent").GetTransform();
    parent.SetPosition(Vector3(10, 0, 0));
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale(Vector3(2, 2, 2));
    Transform& child = GameObject::Create("Child").GetTransform();
    child.SetPosition(Vector3(1, 2, 3));

    child.SetParent(&parent);
    ExpectNear(child.Position(), Vector3(1, 2, 3));
    // A world scale of 1 under a parent scaled by 2 means the child's local scale has become 0.5.
    ExpectNear(child.LossyScale(), Vector3(1, 1, 1));
    ExpectNear(parent.TransformPoint(child.LocalPosition()), Vector3(1, 2, 3));
    ExpectNear(parent.InverseTransformPoint(Vector3(1, 2, 3)), child.LocalPosition());
}

TEST_F(Hierarchy, SetParentWithoutWorldPositionStaysKeepsTheLocalPose) {
    Transform& parent = GameObject::Create("Parent").GetTransform();
    parent.SetPosition(Vector3(10, 0, 0));
    Transform& child = GameObject::Create("Child").GetTransform();
    child.SetPosition(Vector3(1, 2, 3));
    // With false the local numbers are kept and the world pose moves instead. The parent has no
    // rotation or scale, so the child simply shifts by the parent's x: 10 + 1 = 11.
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), Vector3(1, 2, 3));
    ExpectNear(child.Position(), Vector3(11, 2, 3));
}

TEST_F(Hierarchy, ParentingUnderADescendantIsRefused) {
    ExpectError("child of itself");
    Transform& a = GameObject::Create("A").GetTransform();
    Transform& b = GameObject::Create("B").GetTransform();
    b.SetParent(&a);
    // A is already B's parent, so this call would close a loop. Both links must come out as they
    // were: A still a root and B still under A.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
}

// Fixes the order of callbacks for one move: the child before and after its parent changes, then
// the parent it left, then the parent it joined.
TEST_F(Hierarchy, ReparentingSendsParentAndChildrenCallbacks) {
    struct Watcher : Probe {
        void OnBeforeTransformParentChanged() override { Write("BeforeParentChanged"); }
        void OnTransformParentChanged() override { Write("ParentChanged"); }
        void OnTransformChildrenChanged() override { Write("ChildrenChanged"); }
    };
    GameObject& oldParent = GameObject::Create("Old");
    GameObject& newParent = GameObject::Create("New");
    GameObject& child = GameObject::Create("Child");
    // Done before any probe is attached, so this first parenting leaves no entries and only the
    // move from Old to New is recorded.
    child.GetTransform().SetParent(&oldParent.GetTransform());
    AddProbe<Watcher>(oldParent, record);
    AddProbe<Watcher>(newParent, record);
    AddProbe<Watcher>(child, record);
    // Drops whatever was recorded while the probes were being attached; the comparison below
    // covers the whole list, so a leftover entry would fail it.
    record.Clear();
    child.GetTransform().SetParent(&newParent.GetTransform());
    EXPECT_EQ(record.calls, (std::vector<std::string>{"Child.BeforeParentChanged", "Child.ParentChanged",
                                                      "Old.ChildrenChanged", "New.ChildrenChanged"}));
}

// A parent hears a destroyed child once the flush has removed it (once for
// several in one flush); a parent going away itself hears nothing, and one
// destroyed by what another parent heard is not reached.
TEST_F(Hierarchy, DestroyingAChildTellsTheSurvivingParentAfterItIsGone) {
    // Writes the number of children at the moment of the callback, which shows whether the
    // destroyed ones had already been detached by then.
    struct Watcher : Probe {
        void OnTransformChildrenChanged() override {
            Write("ChildrenChanged(" + std::to_string(GetGameObject().GetTransform().ChildCount()) + ")");
            // Runs after Write, so anything the hook destroys appears later in the record than
            // this entry. The hook is optional, and calling an empty std::function would throw,
            // hence the test.
            if (onChanged) onChanged();
        }
        // Empty overrides of the per-frame callbacks, so that Step() adds no entries of its own
        // and the exact list comparisons can hold.
        void Update() override {}
        void LateUpdate() override {}
        void FixedUpdate() override {}
        std::function<void()> onChanged;
    };
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    GameObject& gone = GameObject::Create("Gone");
    auto childOf = [](GameObject& parent, const char* name) -> GameObject& {
        GameObject& child = GameObject::Create(name);
        child.GetTransform().SetParent(&parent.GetTransform());
        return child;
    };
    GameObject& a1 = childOf(a, "A1");
    GameObject& a2 = childOf(a, "A2");
    childOf(a, "A3");
    GameObject& b1 = childOf(b, "B1");
    childOf(gone, "Gone1");
    AddProbe<Watcher>(a, record);
    AddProbe<Watcher>(b, record);
    AddProbe<Watcher>(gone, record);
    // Runs a frame with everything alive, then clears, so that start-up entries do not mix with
    // those caused by destruction.
    Step();
    record.Clear();

    Destroy(a1);
    Destroy(a2);
    EXPECT_TRUE(record.calls.empty()) << "not before the flush";
    Step();
    // A had three children and lost two in one flush: it gets one call, not two, and already
    // counts 1.
    EXPECT_EQ(record.calls, (std::vector<std::string>{"A.ChildrenChanged(1)"}));

    record.Clear();
    // Gone1 goes together with its parent, yet Gone records only its own OnDisable and OnDestroy
    // and no ChildrenChanged.
    Destroy(gone);
    Step();
    EXPECT_EQ(record.calls, (std::vector<std::string>{"Gone.OnDisable", "Gone.OnDestroy"}));

    // A and B lose a child in one flush; A's listener takes B away before B is told.
    a.GetComponent<Watcher>()->onChanged = [&b] { DestroyImmediate(b); };
    record.Clear();
    // A1 and A2 are already gone, so child 0 is A3 and A drops to zero children.
    Destroy(a.GetTransform().GetChild(0)->GetGameObject());
    Destroy(b1);
    Step();
    // B lost B1 in the same flush, but A's hook destroys B first, so B records its own teardown
    // and never a ChildrenChanged.
    EXPECT_EQ(record.calls, (std::vector<std::string>{"A.ChildrenChanged(0)", "B.OnDisable", "B.OnDestroy"}));
}

TEST_F(Hierarchy, MovingUnderAnInactiveParentDeactivates) {
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    GameObject& child = GameObject::Create("Child");
    AddProbe(child, record);
    record.Clear();
    // The child was active until now. Only its effective state changes, through the inactive
    // ancestor, and its components get a single OnDisable.
    child.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(record.calls, (std::vector<std::string>{"Child.OnDisable"}));
}

TEST_F(Hierarchy, SiblingOrderAndPathFind) {
    Transform& root = GameObject::Create("Root").GetTransform();
    Transform& a = GameObject::Create("A").GetTransform();
    Transform& b = GameObject::Create("B").GetTransform();
    Transform& deep = GameObject::Create("Deep").GetTransform();
    a.SetParent(&root);
    b.SetParent(&root);
    deep.SetParent(&b);
    // The children were added as A, B; this makes the order B, A, so A moves from index 0 to 1.
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    // Last among the parent's children, whatever the moved one holds itself.
    a.SetAsFirstSibling();
    a.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(1), &a);
    // The path is relative to the transform that Find is called on, so it starts at a child's name
    // and does not include Root.
    EXPECT_EQ(root.Find("B/Deep"), &deep);
    // Deep exists, but under B. Each step of the path has to match a direct child, and a miss
    // gives null.
    EXPECT_EQ(root.Find("A/Deep"), nullptr);
    deep.GetGameObject().SetActive(false);
    EXPECT_EQ(root.Find("B/Deep"), &deep) << "Find sees inactive children";
}

// The three conversions differ in what they apply: points take scale, rotation and position;
// vectors leave out position; directions take rotation only. The yaw of 90 degrees turns +Z into
// +X and +X into -Z.
TEST_F(Hierarchy, PointAndDirectionConversionsRoundTrip) {
    Transform& t = GameObject::Create("T").GetTransform();
    t.SetPosition(Vector3(1, 2, 3));
    t.SetRotation(Quaternion::Euler(0, 90, 0));
    t.SetLocalScale(Vector3(2, 1, 1));
    // The z scale is 1, so (0, 0, 1) is only turned to (1, 0, 0) and then moved by (1, 2, 3) to
    // (2, 2, 3).
    ExpectNear(t.TransformPoint(Vector3(0, 0, 1)), Vector3(2, 2, 3));
    ExpectNear(t.TransformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0));
    // The x scale of 2 applies before the turn: (1, 0, 0) becomes (2, 0, 0) and then (0, 0, -2),
    // with no position added.
    ExpectNear(t.TransformVector(Vector3(1, 0, 0)), Vector3(0, 0, -2));
    ExpectNear(t.InverseTransformPoint(t.TransformPoint(Vector3(0.5f, -1, 4))), Vector3(0.5f, -1, 4));
    ExpectNear(t.Forward(), Vector3(1, 0, 0));
    // The matrices have to agree with the conversion methods, so this repeats the TransformPoint
    // case and the next line undoes it.
    ExpectNear(t.LocalToWorldMatrix().MultiplyPoint3x4(Vector3(0, 0, 1)), Vector3(2, 2, 3));
    ExpectNear(t.WorldToLocalMatrix().MultiplyPoint3x4(Vector3(2, 2, 3)), Vector3(0, 0, 1));
}

}  // namespace
}  // namespace platform::testing
