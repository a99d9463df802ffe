// Hierarchy changes and pose conversions.

#include "platform/engine/Transform.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {
namespace {

using Hierarchy = TestWorld;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(Hierarchy, SetParentKeepsTheWorldPoseByDefault) {
    Transform& parent = GameObject::Create("Parent").GetTransform();
    parent.SetPosition(Vector3(10, 0, 0));
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale(Vector3(2, 2, 2));
    Transform& child = GameObject::Create("Child").GetTransform();
    child.SetPosition(Vector3(1, 2, 3));

    child.SetParent(&parent);
    ExpectNear(child.Position(), Vector3(1, 2, 3));
    ExpectNear(child.LossyScale(), Vector3(1, 1, 1));
    ExpectNear(parent.TransformPoint(child.LocalPosition()), Vector3(1, 2, 3));
    ExpectNear(parent.InverseTransformPoint(Vector3(1, 2, 3)), child.LocalPosition());
}

TEST_F(Hierarchy, SetParentWithoutWorldPositionStaysKeepsTheLocalPose) {
    Transform& parent = GameObject::Create("Parent").GetTransform();
    parent.SetPosition(Vector3(10, 0, 0));
    Transform& child = GameObject::Create("Child").GetTransform();
    child.SetPosition(Vector3(1, 2, 3));
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), Vector3(1, 2, 3));
    ExpectNear(child.Position(), Vector3(11, 2, 3));
}

TEST_F(Hierarchy, ParentingUnderADescendantIsRefused) {
    ExpectError("child of itself");
    Transform& a = GameObject::Create("A").GetTransform();
    Transform& b = GameObject::Create("B").GetTransform();
    b.SetParent(&a);
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
}

TEST_F(Hierarchy, ReparentingSendsParentAndChildrenCallbacks) {
    struct Watcher : Probe {
        void OnBeforeTransformParentChanged() override { Write("BeforeParentChanged"); }
        void OnTransformParentChanged() override { Write("ParentChanged"); }
        void OnTransformChildrenChanged() override { Write("ChildrenChanged"); }
    };
    GameObject& oldParent = GameObject::Create("Old");
    GameObject& newParent = GameObject::Create("New");
    GameObject& child = GameObject::Create("Child");
    child.GetTransform().SetParent(&oldParent.GetTransform());
    AddProbe<Watcher>(oldParent, record);
    AddProbe<Watcher>(newParent, record);
    AddProbe<Watcher>(child, record);
    record.Clear();
    child.GetTransform().SetParent(&newParent.GetTransform());
    EXPECT_EQ(record.calls, (std::vector<std::string>{"Child.BeforeParentChanged", "Child.ParentChanged",
                                                      "Old.ChildrenChanged", "New.ChildrenChanged"}));
}

TEST_F(Hierarchy, MovingUnderAnInactiveParentDeactivates) {
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    GameObject& child = GameObject::Create("Child");
    AddProbe(child, record);
    record.Clear();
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
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    // Last among the parent's children, whatever the moved one holds itself.
    a.SetAsFirstSibling();
    a.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(1), &a);
    EXPECT_EQ(root.Find("B/Deep"), &deep);
    EXPECT_EQ(root.Find("A/Deep"), nullptr);
    deep.GetGameObject().SetActive(false);
    EXPECT_EQ(root.Find("B/Deep"), &deep) << "Find sees inactive children";
}

TEST_F(Hierarchy, PointAndDirectionConversionsRoundTrip) {
    Transform& t = GameObject::Create("T").GetTransform();
    t.SetPosition(Vector3(1, 2, 3));
    t.SetRotation(Quaternion::Euler(0, 90, 0));
    t.SetLocalScale(Vector3(2, 1, 1));
    ExpectNear(t.TransformPoint(Vector3(0, 0, 1)), Vector3(2, 2, 3));
    ExpectNear(t.TransformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0));
    ExpectNear(t.TransformVector(Vector3(1, 0, 0)), Vector3(0, 0, -2));
    ExpectNear(t.InverseTransformPoint(t.TransformPoint(Vector3(0.5f, -1, 4))), Vector3(0.5f, -1, 4));
    ExpectNear(t.Forward(), Vector3(1, 0, 0));
    ExpectNear(t.LocalToWorldMatrix().MultiplyPoint3x4(Vector3(0, 0, 1)), Vector3(2, 2, 3));
    ExpectNear(t.WorldToLocalMatrix().MultiplyPoint3x4(Vector3(2, 2, 3)), Vector3(0, 0, 1));
}

}  // namespace
}  // namespace platform::testing
