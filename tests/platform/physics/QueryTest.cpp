/*
 * Fixes the rules of raycasts, sphere overlaps and layer names. The tests build a few colliders
 * and query Physics directly, so colliders just made, moved, disabled or put on another layer must
 * be seen without a frame in between; only the check of Destroy steps the world. The parameterised
 * test sends one two-box scene through a table of origins, masks and trigger settings.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/engine/ObjectApi.h"
#include "platform/physics/LayerMask.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

namespace platform::testing {
namespace {

class RaycastTest : public PhysicsTestWorld {};

struct RayCase {
    const char* name;
    // The first box sits at z = 2; the second, at z = 6, is plain and always there.
    bool firstIsTrigger;
    int firstLayer;
    Vector3 origin;
    int mask;
    QueryTriggerInteraction triggers;
    // Counts only for rows with UseGlobal. The Ignore and Collide rows set it to the opposite of
    // what they ask for, to show that the request wins.
    bool globalHitsTriggers;
    // "Second" proves that the first box was skipped and not that the ray went astray; "" means
    // that both boxes were passed over.
    const char* expected;  // name of the collider hit, or "" for none
};

class RaycastCaseTest : public PhysicsTestWorld, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCaseTest, NearestHitFollowsTheRules) {
    const RayCase& c = GetParam();
    auto& first = Box("First", Vector3(0, 0, 2), Vector3::One(), c.firstIsTrigger);
    first.GetGameObject().SetLayer(c.firstLayer);
    Box("Second", Vector3(0, 0, 6));
    // The setting is static, so every row sets it and does not depend on what an earlier one left.
    Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
    RaycastHit hit;
    bool found = Physics::Raycast(c.origin, Vector3::Forward(), &hit, 100, c.mask, c.triggers);
    // The collider is read only after a hit; a miss becomes the empty string, to match the table.
    EXPECT_EQ(found ? hit.collider->Name() : std::string(), c.expected);
    if (found) {
        // From z = -5 the first box's near face, at z = 1.5, is 6.5 away. The normal points back
        // along the ray, hence -1 in z.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.origin, hit.point), 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        EXPECT_EQ(hit.transform, &hit.collider->GetTransform());
    }
}

// The row names become parts of test names, so they must be unique and made of letters and digits.
// In the last row the mask 1 << 9 leaves out layer 0, which holds both boxes.
INSTANTIATE_TEST_SUITE_P(
    Physics, RaycastCaseTest,
    ::testing::Values(
        RayCase{"NearestFirst", false, 0, Vector3(0, 0, -5), Physics::DefaultRaycastLayers,
                QueryTriggerInteraction::UseGlobal, true, "First"},
        RayCase{"StartingInsideSkipsIt", false, 0, Vector3(0, 0, 2), Physics::DefaultRaycastLayers,
                QueryTriggerInteraction::UseGlobal, true, "Second"},
        RayCase{"IgnoreRaycastLayerSkippedByDefault", false, 2, Vector3(0, 0, -5), Physics::DefaultRaycastLayers,
                QueryTriggerInteraction::UseGlobal, true, "Second"},
        RayCase{"IgnoreRaycastLayerHitWithAllLayers", false, 2, Vector3(0, 0, -5), Physics::AllLayers,
                QueryTriggerInteraction::UseGlobal, true, "First"},
        RayCase{"TriggersHitByDefault", true, 0, Vector3(0, 0, -5), Physics::DefaultRaycastLayers,
                QueryTriggerInteraction::UseGlobal, true, "First"},
        RayCase{"TriggersIgnoredOnRequest", true, 0, Vector3(0, 0, -5), Physics::DefaultRaycastLayers,
                QueryTriggerInteraction::Ignore, true, "Second"},
        RayCase{"TriggersIgnoredByTheGlobalSetting", true, 0, Vector3(0, 0, -5), Physics::DefaultRaycastLayers,
                QueryTriggerInteraction::UseGlobal, false, "Second"},
        RayCase{"TriggersHitOnRequestDespiteTheGlobalSetting", true, 0, Vector3(0, 0, -5),
                Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide, false, "First"},
        RayCase{"MaskWithoutTheirLayersHitsNothing", false, 0, Vector3(0, 0, -5), 1 << 9,
                QueryTriggerInteraction::UseGlobal, true, ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RaycastTest, DistanceLimitAndDisabledColliders) {
    auto& near = Box("Near", Vector3(0, 0, 2));
    Box("Far", Vector3(0, 0, 10));
    // The near face is at z = 1.5, beyond the limit of 1. A null hit pointer is allowed when only
    // yes or no matters.
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), nullptr, 1.0f));
    near.SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), &hit));
    EXPECT_EQ(hit.collider->Name(), "Far");
    // The far box is centred at z = 10 and one unit deep, so its near face is at 9.5; an enabled
    // near box would have given 1.5.
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
}

TEST_F(RaycastTest, SeesRotatedAndScaledShapes) {
    auto& box = Box("Plank", Vector3(0, 0, 5), Vector3(1, 1, 1));
    box.GetTransform().SetLocalScale(Vector3(4, 1, 2));
    // The quarter turn lays the scaled x side of 4 along z, so the plank covers z from 3 to 7.
    // Ignoring the turn would give a hit at 4, ignoring the scale one at 4.5.
    box.GetTransform().SetEulerAngles(Vector3(0, 90, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), &hit));
    // Turned a quarter, the 4-wide side faces the ray: its face is 2 in front of the centre.
    EXPECT_NEAR(hit.point.z, 3.0f, 1e-3f);
}

class OverlapTest : public PhysicsTestWorld {};

TEST_F(OverlapTest, ListsEachColliderOnceInInstanceIdOrder) {
    // Made in an order unlike their positions, with a trigger among them.
    auto& c = Sphere("C", Vector3(0.5f, 0, 0), 0.5f);
    auto& a = Box("A", Vector3(-0.5f, 0, 0));
    auto& t = Box("T", Vector3(0, 0.5f, 0), Vector3::One(), true);
    Box("Away", Vector3(10, 0, 0));
    auto all = Physics::OverlapSphere(Vector3::Zero(), 1.0f);
    // C, A, T is the order of creation, not of position or name.
    EXPECT_EQ(all, (std::vector<Collider*>{&c, &a, &t}));
    auto solid = Physics::OverlapSphere(Vector3::Zero(), 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    EXPECT_EQ(solid, (std::vector<Collider*>{&c, &a}));
    a.GetGameObject().SetLayer(9);
    EXPECT_EQ(Physics::OverlapSphere(Vector3::Zero(), 1.0f, 1 << 9), (std::vector<Collider*>{&a}));
}

TEST_F(OverlapTest, NonAllocFillsAtMostItsBuffer) {
    std::vector<Collider*> made;
    for (int i = 0; i < 5; ++i) made.push_back(&Box("B" + std::to_string(i), Vector3(0.1f * i, 0, 0)));
    std::array<Collider*, 3> buffer{};
    // All five boxes, centred from x = 0 to 0.4, overlap the sphere, yet the result is 3: the
    // number written, not the number found. The three kept are the first made.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::Zero(), 1.0f, buffer), 3);
    EXPECT_EQ(std::vector<Collider*>(buffer.begin(), buffer.end()),
              (std::vector<Collider*>{made[0], made[1], made[2]}));
}

TEST_F(OverlapTest, DestroyedCollidersLeaveTheWorld) {
    auto& a = Box("A", Vector3::Zero());
    auto& b = Box("B", Vector3::Zero());
    ASSERT_EQ(Physics::OverlapSphere(Vector3::Zero(), 1.0f).size(), 2u);
    DestroyImmediate(a.GetGameObject());
    EXPECT_EQ(Physics::OverlapSphere(Vector3::Zero(), 1.0f), (std::vector<Collider*>{&b}));
    Destroy(b.GetGameObject());
    // Destroy is checked after a frame has run, whereas DestroyImmediate must already show in the
    // next query.
    Step();
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::Zero(), 1.0f).empty());
}

class LayerMaskTest : public TestWorld {};

TEST_F(LayerMaskTest, NamesComeFromTheContentPack) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("No Such Layer"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // The unknown name adds no bit, so the mask is 1 | 512 = 513.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Enemy", "No Such Layer"}), (1 << 0) | (1 << 9));
    EXPECT_EQ(LayerMask::LayerToName(9), "Enemy");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

}  // namespace
}  // namespace platform::testing
