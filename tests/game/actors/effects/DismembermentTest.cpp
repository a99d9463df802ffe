// Wounds: which parts come off at which remaining health, once each, on death,
// and not at all while the component is off; how a cut part leaves (pose,
// parent, mesh binding, a push turned by the creature's yaw); and how a piece
// is prepared from the part's bones.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/actors/effects/Dismemberment.h"
#include "game/actors/effects/SeveredPiece.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"

namespace effectstest {
namespace {

using game::BodyPartSeverance;
using game::Dismemberment;
using game::SeveredPiece;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// Builds a small creature in code, wounds it through ShowWounds and reads back what changed on its
// parts. The fixture owns one walker with one Dismemberment; AddPart hangs bones and a mesh on it,
// makes a matching piece and appends the entry to wounds.parts, which ShowWounds and Prepare then
// work on. Parts therefore have to be added before the call under test, and tests that loop over
// cases clear the list first because the component is shared. Results are read from the severed
// flags, the active state of the pieces, the mesh binding and the forces queued on the piece's
// body.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 at = {}) {
    GameObject& go = GameObject::Create(name);
    go.GetTransform().SetParent(&parent.GetTransform());
    go.GetTransform().SetLocalPosition(at);
    return go;
}

// Compares per axis with a tolerance, since world positions and pushes turned by a yaw carry float
// rounding that an exact comparison would trip over.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class DismembermentTest : public platform::testing::TestWorld {
protected:
    // Runs after the member initializers below, so the walker becomes active with its component
    // and hips already in place.
    DismembermentTest() { walker.SetActive(true); }

    // A part with a bone chain "<name>Bone/<name>Hand" on the creature and a
    // piece (one body of mass 2) that carries the same names.
    BodyPartSeverance& AddPart(const std::string& name, float threshold, bool onDeath = false) {
        // With the hips at height 1, the bone ends up at (0.5, 1, 0) from the walker and the hand
        // 0.4 below it at (0.5, 0.6, 0).
        GameObject& bone = Child(hips, name + "Bone", Vector3(0.5f, 0, 0));
        GameObject& hand = Child(bone, name + "Hand", Vector3(0, -0.4f, 0));
        auto& mesh = Child(walker, name + "Mesh").AddComponent<platform::SkinnedMeshRenderer>();
        mesh.rootBone = &bone.GetTransform();
        mesh.bones = {&bone.GetTransform(), &hand.GetTransform()};

        GameObject& pieceObject = GameObject::Create(name + "Piece");
        // Starts inactive, so an active piece later on proves that a cut switched it on.
        pieceObject.SetActive(false);
        auto& piece = pieceObject.AddComponent<SeveredPiece>();
        // Repeats the creature's bone names and nesting, because the tests look for the mesh's new
        // bones under the piece by the same path, such as "ArmBone/ArmHand".
        Child(Child(pieceObject, name + "Bone"), name + "Hand");
        auto& body = pieceObject.AddComponent<platform::Rigidbody>();
        body.mass = 2;
        piece.rigidbodies = {&body};

        BodyPartSeverance part;
        part.name = name;
        part.threshold = threshold;
        part.onDeath = onDeath;
        part.partMesh = &mesh;
        part.piece = &piece;
        part.force = Vector3(0, 1, 3);
        part.torque = Vector3(1, 0, 0);
        wounds.parts.push_back(part);
        // The reference points into the vector, so a further AddPart may move the entry and leave
        // it dangling. Use it before adding the next part, or go through wounds.parts.
        return wounds.parts.back();
    }

    // Lists names in the order the parts were added, not the order they were cut, so expected
    // lists follow Arm, Leg, Head.
    std::vector<std::string> Severed() const {
        std::vector<std::string> names;
        for (const BodyPartSeverance& part : wounds.parts)
            if (part.severed) names.push_back(part.name);
        return names;
    }

    // One cut queues two entries, a force and a torque, so 2 means pushed once and 4 would mean
    // pushed twice.
    static std::size_t Pushes(const BodyPartSeverance& part) {
        return part.piece->FirstRigidbody()->PendingForces().size();
    }

    // Members initialize in declaration order: the walker is created inactive, then receives its
    // component, then the hips. Moving wounds or hips above it would use the walker before it
    // exists.
    GameObject& walker = []() -> GameObject& {
        GameObject& go = GameObject::Create("Walker");
        go.SetActive(false);
        return go;
    }();
    Dismemberment& wounds = walker.AddComponent<Dismemberment>();
    GameObject& hips = Child(walker, "Hips", Vector3(0, 1, 0));
};

TEST_F(DismembermentTest, PartsComeOffAtTheirThresholdsOnceAndOnDeath) {
    struct Call {
        float taken;
        float maxHealth;
        bool bleeding;
        bool dying;
        std::vector<std::string> severed;  // after the call
    };
    struct Case {
        const char* name;
        bool enabled;
        std::vector<Call> calls;
    };
    // What counts is the share of health left: 60 of 100 taken leaves 40%, which is below the
    // arm's 50 but above the leg's 30. 70 taken leaves exactly 30%, so reaching a threshold is
    // enough. The death calls pass 0 of 1, which is full health, so the dying flag alone decides
    // there, and the head with threshold 0 comes off through onDeath.
    const Case cases[] = {
        {"60 of 100 leaves 40%", true, {{60, 100, true, false, {"Arm"}}}},
        {"70 of 100 leaves 30%", true, {{60, 100, true, false, {"Arm"}}, {70, 100, true, false, {"Arm", "Leg"}}}},
        {"nothing taken is 100%", true, {{0, 100, true, false, {}}}},
        {"death takes only the on-death parts", true, {{0, 1, false, true, {"Head"}}}},
        {"death after wounds", true, {{60, 100, true, false, {"Arm"}}, {0, 1, false, true, {"Arm", "Head"}}}},
        {"switched off", false, {{70, 100, true, false, {}}, {0, 1, false, true, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case shares the one component, so the parts cut in the previous case have to go
        // before new ones are added.
        wounds.parts.clear();
        AddPart("Arm", 50);
        AddPart("Leg", 30);
        AddPart("Head", 0, true);
        wounds.SetEnabled(c.enabled);
        for (const Call& call : c.calls) {
            wounds.ShowWounds(call.taken, call.maxHealth, call.bleeding, call.dying);
            EXPECT_EQ(Severed(), call.severed);
        }
        for (const BodyPartSeverance& part : wounds.parts) {
            EXPECT_EQ(part.piece->GetGameObject().ActiveSelf(), part.severed) << part.name;
            // In the cases with a second call, the arm was cut by the first one; still finding two
            // pushes shows that the later call left it alone.
            EXPECT_EQ(Pushes(part), part.severed ? 2u : 0u) << part.name << ": pushed once, force and torque";
        }
        if (wounds.parts[0].severed) {
            EXPECT_TRUE(wounds.parts[0].piece->bleeding) << "wounds bleed";
        }
        EXPECT_FALSE(wounds.parts[2].piece->bleeding) << "death does not";
    }
}

TEST_F(DismembermentTest, ACutPartFliesFromItsBonesUnderPartsOfEnemy) {
    walker.GetTransform().SetPosition(Vector3(10, 0, 5));
    BodyPartSeverance& arm = AddPart("Arm", 50);
    platform::SkinnedMeshRenderer& mesh = *arm.partMesh;
    // Taken before the cut, because cutting rebinds mesh.bones to the piece and the creature's own
    // positions could no longer be read through the mesh.
    const Vector3 bone = mesh.bones[0]->Position();
    const Vector3 hand = mesh.bones[1]->Position();

    wounds.ShowWounds(60, 100, true, false);

    Transform& piece = arm.piece->GetTransform();
    // Stops the test here if the piece has no parent, since the next check dereferences it.
    ASSERT_NE(piece.Parent(), nullptr);
    EXPECT_EQ(piece.Parent()->GetGameObject().Name(), "PartsOfEnemy");
    ExpectNear(piece.Position(), bone);
    ExpectNear(piece.Find("ArmBone/ArmHand")->Position(), hand);
    EXPECT_EQ(mesh.rootBone.Get(), &piece) << "the part follows the piece";
    EXPECT_EQ(mesh.bones[0].Get(), piece.Find("ArmBone"));
    EXPECT_EQ(mesh.bones[1].Get(), piece.Find("ArmBone/ArmHand"));

    // A second cut shares the one parent.
    BodyPartSeverance& leg = AddPart("Leg", 30);
    // 70 taken leaves 30%, the leg's threshold. The arm is already severed, and its piece, held by
    // a reference to the transform and not to the list entry, stays usable after the list grew.
    wounds.ShowWounds(70, 100, true, false);
    EXPECT_EQ(leg.piece->GetTransform().Parent(), piece.Parent());
}

TEST_F(DismembermentTest, ThePushIsTurnedByTheCreaturesYawAndScaledByMass) {
    // force (0, 1, 3) and torque (1, 0, 0), mass 2
    struct Case {
        float yaw;
        Vector3 force;
        Vector3 torque;
    };
    // At yaw 90 forward turns to the right, so force (0, 1, 3) becomes (3, 1, 0) and, times mass
    // 2, (6, 2, 0). The torque (1, 0, 0) turns to (0, 0, -1) and doubles to (0, 0, -2). The upward
    // share is the same at any yaw.
    const Case cases[] = {
        {0, {0, 2, 6}, {2, 0, 0}},
        {90, {6, 2, 0}, {0, 0, -2}},
        {180, {0, 2, -6}, {-2, 0, 0}},
        {-90, {-6, 2, 0}, {0, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        wounds.parts.clear();
        walker.GetTransform().SetEulerAngles(Vector3(0, c.yaw, 0));
        BodyPartSeverance& arm = AddPart("Arm", 50);
        // Leaves 0% with the dying flag off, so the arm comes off by its threshold and not by
        // onDeath.
        wounds.ShowWounds(100, 100, false, false);
        const auto& pushes = arm.piece->FirstRigidbody()->PendingForces();
        ASSERT_EQ(pushes.size(), 2u);
        // The order is part of the check: the force is queued first, the torque second.
        EXPECT_FALSE(pushes[0].torque);
        ExpectNear(pushes[0].value, c.force);
        EXPECT_TRUE(pushes[1].torque);
        ExpectNear(pushes[1].value, c.torque);
    }
}

TEST_F(DismembermentTest, APartWithoutAPieceIsOnlyMarked) {
    BodyPartSeverance& arm = AddPart("Arm", 50);
    // Kept aside before the field is cleared, so the test can still see that the detached piece
    // was not activated.
    SeveredPiece* piece = arm.piece.Get();
    arm.piece = nullptr;
    wounds.ShowWounds(60, 100, true, false);
    EXPECT_TRUE(arm.severed);
    EXPECT_FALSE(piece->GetGameObject().ActiveSelf());
    EXPECT_EQ(arm.partMesh->rootBone->GetGameObject().Name(), "ArmBone") << "the mesh stays on the creature";
}

TEST_F(DismembermentTest, PreparingKeepsWhatTheBonesNeedAndMarksTheRest) {
    BodyPartSeverance& arm = AddPart("Arm", 50);
    GameObject& pieceObject = arm.piece->GetGameObject();
    // Switched on first; AddPart leaves the piece inactive, and the check after Prepare would
    // otherwise pass without Prepare doing anything.
    pieceObject.SetActive(true);
    GameObject& strap = Child(pieceObject, "Strap");
    GameObject& cap = Child(pieceObject, "Cap_#_");
    // Inactive beforehand, so the later check shows that Prepare switches a marked object on and
    // does not merely leave it as it was.
    cap.SetActive(false);
    // Hangs below a bone that is kept, which shows that having a needed parent does not save an
    // object.
    GameObject& extra = Child(pieceObject.GetTransform().Find("ArmBone")->GetGameObject(), "Extra");

    wounds.Prepare();

    EXPECT_FALSE(pieceObject.ActiveSelf()) << "the piece waits inactive";
    Transform& root = pieceObject.GetTransform();
    EXPECT_TRUE(root.Find("ArmBone")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(root.Find("ArmBone/ArmHand")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cap.ActiveSelf()) << "kept by its mark";
    EXPECT_EQ(cap.Name(), "Cap_#_");
    EXPECT_FALSE(strap.ActiveSelf());
    // What is not needed is switched off and renamed with a suffix, but stays in the hierarchy.
    EXPECT_EQ(strap.Name(), "Strap_Delete");
    EXPECT_FALSE(extra.ActiveSelf());
    EXPECT_EQ(extra.Name(), "Extra_Delete");
}

} // namespace
} // namespace effectstest
