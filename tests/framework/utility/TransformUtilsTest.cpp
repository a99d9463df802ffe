// The hierarchy helpers on a small tree of scene objects: re-parenting, the
// lazy child walk, finding by name, the four layer setters, component look-ups,
// the radius filter, nearest components and the world scale.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/utility/TransformUtils.h"
#include "framework/utility/VectorUtils.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "tests/platform/engine/TestWorld.h"

namespace frameworktest {

// Carries no logic of its own. The look-up tests compare addresses, which tells two markers on the
// same object apart.
class Marker : public platform::Behaviour {
    HF_TYPE_BODY(Marker)
public:
    std::string label;
};
HF_TYPE(Marker, "Tests.Framework.Marker", HF_BASES(platform::Behaviour))

namespace {

namespace TU = framework::TransformUtils;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// root
//   a (inactive)
//     a1
//   b
//     b1 (inactive)
//       b11
class TransformUtilsTest : public platform::testing::TestWorld {
protected:
    // Creation order fixes the order of `objects`, and so the column order of Layers(). The
    // children are parented after the whole set exists, because Parent looks both names up. b11
    // keeps its own active flag but is inactive in the hierarchy through b1.
    TransformUtilsTest() {
        for (const char* name : {"root", "a", "a1", "b", "b1", "b11"}) objects.push_back(&GameObject::Create(name));
        Parent("a", "root");
        Parent("a1", "a");
        Parent("b", "root");
        Parent("b1", "b");
        Parent("b11", "b1");
        Get("a").SetActive(false);
        Get("b1").SetActive(false);
    }

public:
    // Matches the current name, so after a rename the old name throws. It is public because the
    // lambdas in the layer table call it through a TransformUtilsTest reference, which a protected
    // member would not allow.
    GameObject& Get(const std::string& name) {
        for (GameObject* go : objects)
            if (go->Name() == name) return *go;
        throw std::runtime_error("no object " + name);
    }
    void Parent(const std::string& child, const std::string& parent) {
        Get(child).GetTransform().SetParent(&Get(parent).GetTransform());
    }
protected:
    std::vector<int> Layers() {
        std::vector<int> out;
        for (GameObject* go : objects) out.push_back(go->Layer());
        return out;
    }
    // Raw pointers that Get and Layers dereference, so a test that destroys the tree has to empty
    // this list too.
    std::vector<GameObject*> objects;
};

TEST_F(TransformUtilsTest, TheFourLayerSettersReachTheirParts) {
    struct Case {
        std::string name;
        std::function<void(TransformUtilsTest&)> set;
        std::vector<int> layers;  // root, a, a1, b, b1, b11
    };
    // The rows differ in whether the start object is set and how deep the change goes. Shallow
    // sets root and its direct children a and b, which gives {8, 8, 0, 8, 0, 0}; the children
    // forms leave the start object at 0. Inactive a and b1 are set like the others.
    const std::vector<Case> cases{
        {"recursively", [](auto& t) { TU::SetLayerRecursively(t.Get("root"), 8); }, {8, 8, 8, 8, 8, 8}},
        {"deep", [](auto& t) { TU::SetLayerDeep(t.Get("root"), 8); }, {8, 8, 8, 8, 8, 8}},
        {"shallow", [](auto& t) { TU::SetLayerShallow(t.Get("root"), 8); }, {8, 8, 0, 8, 0, 0}},
        {"children", [](auto& t) { TU::SetChildrenLayer(t.Get("root").GetTransform(), 8, false); }, {0, 8, 0, 8, 0, 0}},
        {"children deep", [](auto& t) { TU::SetChildrenLayer(t.Get("root").GetTransform(), 8, true); }, {0, 8, 8, 8, 8, 8}},
        {"children of a leaf", [](auto& t) { TU::SetChildrenLayer(t.Get("b11").GetTransform(), 8, true); }, {0, 0, 0, 0, 0, 0}},
        {"recursively on a branch", [](auto& t) { TU::SetLayerRecursively(t.Get("b"), 8); }, {0, 0, 0, 8, 8, 8}},
    };
    for (const Case& c : cases) {
        // Each row starts from layer 0 again. Otherwise the 8s of the row before would remain and
        // the leaf row, which expects no change, would fail.
        for (GameObject* go : objects) go->SetLayer(0);
        c.set(*this);
        EXPECT_EQ(Layers(), c.layers) << c.name;
    }
}

TEST_F(TransformUtilsTest, FindInChildrenByNameTestsContainmentDepthFirst) {
    GameObject& backDoor = Get("b11");
    // The reference is taken before the rename, since Get("b11") would throw from here on.
    backDoor.SetName("BackDoor");
    Get("a1").SetName("FrontDoor_01");
    Transform& root = Get("root").GetTransform();
    struct Case {
        std::string text;
        TU::StringComparison comparison;
        std::string found;
    };
    using enum TU::StringComparison;
    // The walk goes root, a, a1, b, b1, b11, so "Door" meets FrontDoor_01 in a's branch before
    // BackDoor in b's. "oo" is found in "root" itself, which shows that the start node is tested
    // as well. Both doors lie under inactive objects and are still found.
    for (const Case& c : {Case{"Door", Ordinal, "FrontDoor_01"}, Case{"door", Ordinal, ""},
                          Case{"door", OrdinalIgnoreCase, "FrontDoor_01"}, Case{"BACKDOOR", OrdinalIgnoreCase, "BackDoor"},
                          Case{"oo", Ordinal, "root"}, Case{"", Ordinal, "root"}}) {
        Transform* found = TU::FindInChildrenByName(root, c.text, c.comparison);
        EXPECT_EQ(found ? found->GetGameObject().Name() : "", c.found) << c.text;
    }
    // A walk that starts at b does not reach a1, so the same text now gives the other door.
    EXPECT_EQ(TU::FindInChildrenByName(Get("b").GetTransform(), "door", OrdinalIgnoreCase), &backDoor.GetTransform());
}

TEST_F(TransformUtilsTest, GetChildrenReadsTheChildrenWhenWalked) {
    Transform& root = Get("root").GetTransform();
    // Taken before "late" is parented: had the call copied the children, "late" would be absent
    // from the names below.
    auto children = TU::GetChildren(root);
    GameObject& late = GameObject::Create("late");
    late.GetTransform().SetParent(&root);
    std::vector<std::string> names;
    for (Transform* child : children) names.push_back(child->GetGameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "late"}));
    // With a moved to the top level, b and late remain, hence 2.
    Get("a").GetTransform().SetParent(nullptr);
    EXPECT_EQ(children.ToList().size(), 2u) << "a second walk sees the change";
    platform::DestroyImmediate(Get("root"));
    objects.clear();
    EXPECT_TRUE(children.ToList().empty()) << "a destroyed node has no children";
}

TEST_F(TransformUtilsTest, AddChildrenKeepsTheWorldPose) {
    Transform& root = Get("root").GetTransform();
    // The offset and scale make a kept world pose differ from a kept local one. To stay at (1, 2,
    // 3) the local position must become (-4.5, 1, 1.5); keeping (1, 2, 3) as local would put the
    // object at (12, 4, 6).
    root.SetPosition({10, 0, 0});
    root.SetLocalScale({2, 2, 2});
    GameObject& loose = GameObject::Create("loose");
    loose.GetTransform().SetPosition({1, 2, 3});
    GameObject* list[] = {&loose};
    TU::AddChildren(root, list);
    EXPECT_EQ(loose.GetTransform().Parent(), &root);
    EXPECT_EQ(loose.GetTransform().Position(), Vector3(1, 2, 3));
    // a and b hold the indices 0 and 1, so the added child comes last.
    EXPECT_EQ(root.GetChild(2), &loose.GetTransform());
}

TEST_F(TransformUtilsTest, ComponentLookUps) {
    GameObject& root = Get("root");
    Marker& inB11 = Get("b11").AddComponent<Marker>();
    Marker& inB = Get("b").AddComponent<Marker>();
    EXPECT_EQ(TU::GetComponentInSelfOrChildren<Marker>(&root), &inB);
    // b11 has its own flag set, but the inactive b1 above it is enough to leave its marker out.
    EXPECT_EQ(TU::GetComponentInSelfOrChildren<Marker>(&Get("b1")), nullptr) << "inactive ones are skipped";
    EXPECT_EQ(TU::GetComponentInSelfOrChildren<Marker>(&Get("b1"), true), &inB11);
    // The upward look-up has no such filter: b11 is inactive in the hierarchy and its marker is
    // found. From root the result is null, as markers below the start do not count.
    EXPECT_EQ(TU::GetComponentInSelfOrParents<Marker>(&Get("b11")), &inB11);
    EXPECT_EQ(TU::GetComponentInSelfOrParents<Marker>(&Get("root")), nullptr);
    // The cast selects the overload that takes a component; a null start gives null.
    EXPECT_EQ(TU::GetComponentInSelfOrParents<Marker>(static_cast<const platform::Component*>(nullptr)), nullptr);
    Marker& second = Get("b").AddComponent<Marker>();
    EXPECT_EQ(TU::GetComponentsInSelfAndChildren<Marker>(&Get("b"), true), (std::vector<Marker*>{&inB, &second, &inB11}));
    EXPECT_EQ(TU::GetComponentsInSelfAndChildren<Marker>(&Get("b"), false), (std::vector<Marker*>{&inB, &second}));

    // b has two markers by now; the first one is returned and the count stays 2.
    EXPECT_EQ(TU::GetOrAddComponent<Marker>(&Get("b")), &inB);
    EXPECT_EQ(Get("b").GetComponents<Marker>().size(), 2u) << "nothing added";
    Marker* added = TU::GetOrAddComponent<Marker>(&Get("a1"));
    EXPECT_EQ(added, Get("a1").GetComponent<Marker>());

    EXPECT_EQ(TU::FindChildOrCreateComponent<Marker>(&root), &inB);
    // There is no trail renderer below b yet, so one is created on b, the object passed in. The
    // later call from root finds that one instead of adding another to root.
    auto* trail = TU::FindChildOrCreateComponent(&Get("b"), platform::TypeOf<platform::TrailRenderer>());
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(&trail->GetGameObject(), &Get("b"));
    EXPECT_EQ(TU::FindChildOrCreateComponent(&root, platform::TypeOf<platform::TrailRenderer>()), trail);

    // A null root is logged at exception level and the call returns null, so nothing is thrown to
    // the caller.
    ExpectError("FindChildOrCreateComponent root == null");
    EXPECT_EQ(TU::FindChildOrCreateComponent<Marker>(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("FindChildOrCreateComponent root == null", platform::LogLevel::Exception));
}

TEST_F(TransformUtilsTest, RadiusFilterAndNearestComponent) {
    std::vector<Marker*> markers;
    // With radius 2 the markers at 1 and -1 pass, the ones at 3 and 2 do not, and the result keeps
    // the input order. The pair at distance 1 also serves as the tie for GetNearest.
    for (float x : {3.0f, 1.0f, 2.0f, -1.0f}) {
        GameObject& go = GameObject::Create("m");
        go.GetTransform().SetPosition({x, 0, 0});
        markers.push_back(&go.AddComponent<Marker>());
    }
    const Transform& origin = Get("root").GetTransform();
    EXPECT_EQ(TU::FilterWithinRadius<Marker>(origin, markers, 2.0f), (std::vector<Marker*>{markers[1], markers[3]}))
        << "a point exactly at the radius is outside";
    EXPECT_EQ(framework::VectorUtils::GetNearest(markers, Vector3(0, 0, 0)), markers[1]) << "the first of two at 1";
    // The distances from 2.4 are 0.6, 1.4, 0.4 and 3.4, so the marker at 2 wins. This overload
    // takes the point first, the one above takes it last.
    EXPECT_EQ(framework::VectorUtils::GetNearest(Vector3(2.4f, 0, 0), markers), markers[2]);
    EXPECT_EQ(framework::VectorUtils::GetNearest(std::vector<Marker*>{}, Vector3()), nullptr);
}

TEST_F(TransformUtilsTest, SetGlobalScaleDividesByTheParentsScale) {
    Get("root").GetTransform().SetLocalScale({2, 2, 2});
    Transform& b = Get("b").GetTransform();
    TU::SetGlobalScale(b, {1, 1, 1});
    EXPECT_EQ(b.LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    // The divisor is the parent's accumulated scale, not its local one: 2 from root times 3 from b
    // is 6, so {12, 6, 3} becomes (2, 1, 0.5). Multiplying back by 6 gives the requested
    // LossyScale.
    Get("b").GetTransform().SetLocalScale({3, 3, 3});
    Transform& b1 = Get("b1").GetTransform();
    TU::SetGlobalScale(b1, {12, 6, 3});
    EXPECT_EQ(b1.LocalScale(), Vector3(2, 1, 0.5f));
    EXPECT_EQ(b1.LossyScale(), Vector3(12, 6, 3));
}

}  // namespace
}  // namespace frameworktest
