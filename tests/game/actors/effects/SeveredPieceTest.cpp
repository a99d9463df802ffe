// A cut piece in flight: its damping, the parts removed and hidden at start,
// the spin damping that grows every frame, the flight's end after 10 s, and the
// blood decal of a bleeding piece.

#include <gtest/gtest.h>

#include "game/actors/effects/SeveredPiece.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/physics/BoxCollider.h"
#include "tests/platform/engine/TestWorld.h"

namespace effectstest {
namespace {

using game::SeveredPiece;
using platform::GameObject;
using platform::Vector3;

// Puts a hand-built piece into the world and steps time to see what it does to its own components
// and to what it carried along. MakePiece fills the lists on an inactive object and then activates
// it; a first frame of length zero lets the piece start without using up any flight time. Seconds
// then moves on in frames of 0.1 s, so the expected times count from that start. The fixture's
// pointers belong to the latest piece and are replaced by each MakePiece call.
class SeveredPieceTest : public platform::testing::TestWorld {
protected:
    // An arm with its own body, joint and collider, the creature's leftovers
    // (body, joint, collider) and a strap to hide.
    SeveredPiece& MakePiece(bool bleeding) {
        GameObject& go = GameObject::Create("ArmPiece");
        // Held inactive until all lists are filled, so the piece does not start with half of its
        // references missing.
        go.SetActive(false);
        piece = &go.AddComponent<SeveredPiece>();
        piece->bleeding = bleeding;
        body = &go.AddComponent<platform::Rigidbody>();
        // Without gravity the body does not fall during the many frames the tests run.
        body->useGravity = false;
        joint = &go.AddComponent<platform::Joint>();
        collider = &go.AddComponent<platform::BoxCollider>();
        piece->rigidbodies = {body};
        piece->joints = {joint};
        piece->colliders = {collider};

        GameObject& leftover = GameObject::Create("Shoulder");
        leftover.GetTransform().SetParent(&go.GetTransform());
        auto& leftoverBody = leftover.AddComponent<platform::Rigidbody>();
        // The extra lists name what is removed at the start, whereas the piece's own body and
        // joint stay until the flight ends.
        piece->extraRigidbodies = {&leftoverBody};
        piece->extraJoints = {&leftover.AddComponent<platform::Joint>()};
        piece->extraColliders = {&leftover.AddComponent<platform::BoxCollider>()};
        strap = &GameObject::Create("Strap");
        strap->GetTransform().SetParent(&go.GetTransform());
        piece->hiddenObjects = {strap};

        GameObject& point = GameObject::Create("BloodPoint");
        point.GetTransform().SetParent(&go.GetTransform());
        // The height of 0.4 differs from the decal's height of 1, so the test can tell that x and
        // z are taken from this point and the height is not.
        point.GetTransform().SetPosition(Vector3(3, 0.4f, -2));
        piece->bloodPoint = &point.GetTransform();
        shoulder = &leftover;
        go.SetActive(true);
        return *piece;
    }

    static int Decals() {
        int n = 0;
        // Walks the transforms because every object has one, and counts by the name that a copy of
        // "Blood" gets when it is instantiated.
        for (auto* go : platform::FindObjectsOfType<platform::Transform>())
            n += go->GetGameObject().Name() == "Blood(Clone)";
        return n;
    }

    // Adding 0.5 rounds to the nearest frame count, so a quotient slightly below a whole number
    // does not lose a frame: 7.8 s gives 78 frames.
    void Seconds(float s) { engine.StepFrames(static_cast<int>(s / 0.1f + 0.5f), 0.1f); }

    SeveredPiece* piece = nullptr;
    platform::Rigidbody* body = nullptr;
    platform::Joint* joint = nullptr;
    platform::Collider* collider = nullptr;
    GameObject* strap = nullptr;
    GameObject* shoulder = nullptr;
};

TEST_F(SeveredPieceTest, AtStartItIsDampedStrippedOfTheCreaturesPartsAndHidesItsStrap) {
    MakePiece(false);
    engine.StepFrames(1, 0.0f);
    EXPECT_FLOAT_EQ(body->drag, 0.3f);
    // Still the starting value, because the zero-length frame adds no spin damping.
    EXPECT_NEAR(body->angularDrag, 0.4f, 1e-5f);
    EXPECT_FALSE(strap->ActiveSelf());
    // Removed components are gone after a further frame, so the checks on the shoulder wait for
    // it.
    Step();
    EXPECT_EQ(shoulder->GetComponent<platform::Rigidbody>(), nullptr);
    EXPECT_EQ(shoulder->GetComponent<platform::Joint>(), nullptr);
    EXPECT_EQ(shoulder->GetComponent<platform::Collider>(), nullptr);
    EXPECT_NE(piece->GetGameObject().GetComponent<platform::Joint>(), nullptr) << "its own stay for the flight";
}

TEST_F(SeveredPieceTest, SpinDampingGrowsUntilTheFlightEndsAfterTenSeconds) {
    MakePiece(false);
    engine.StepFrames(1, 0.0f);
    Seconds(2);
    // Grows by 0.8 per second: 0.4 + 0.8 * 2 = 2.0, with a tolerance of less than one frame's
    // growth of 0.08.
    EXPECT_NEAR(body->angularDrag, 0.4f + 0.8f * 2, 0.05f);
    // Together with the first two seconds this makes 9.8 s, shortly before the end of the flight.
    Seconds(7.8f);
    EXPECT_NE(piece->GetGameObject().GetComponent<SeveredPiece>(), nullptr);
    // Fetched while the component still exists; after the flight ends the piece pointer must not
    // be used.
    GameObject& arm = piece->GetGameObject();
    // Passes the ten seconds, at 10.2 s.
    Seconds(0.4f);
    EXPECT_EQ(arm.GetComponent<SeveredPiece>(), nullptr);
    EXPECT_EQ(arm.GetComponent<platform::Rigidbody>(), nullptr);
    EXPECT_EQ(arm.GetComponent<platform::Joint>(), nullptr);
    EXPECT_NE(arm.GetComponent<platform::Collider>(), nullptr) << "it lies where it fell";
}

TEST_F(SeveredPieceTest, ABleedingPieceLeavesOneDecalOnTheGroundForSevenSeconds) {
    struct Case {
        bool bleeding;
        int decals;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.bleeding);
        MakePiece(c.bleeding);
        engine.StepFrames(1, 0.0f);
        Seconds(0.3f);
        EXPECT_EQ(Decals(), 0) << "half a second passes first";
        // Reaches 0.7 s, past the half second that the decal waits.
        Seconds(0.4f);
        ASSERT_EQ(Decals(), c.decals);
        if (c.decals) {
            GameObject* decal = GameObject::Find("Blood(Clone)");
            ASSERT_NE(decal, nullptr);
            EXPECT_EQ(decal->GetTransform().Position(), Vector3(3, 1, -2)) << "under the blood point at height 1";
            EXPECT_EQ(decal->GetTransform().Rotation(), platform::Quaternion::Identity());
        }
        // Reaches 7.3 s. The decal appeared at about 0.5 s and lasts seven seconds, so it is due
        // to go at about 7.5 s; the next step ends at 7.8 s.
        Seconds(6.6f);
        EXPECT_EQ(Decals(), c.decals);
        Seconds(0.5f);
        EXPECT_EQ(Decals(), 0);
        // The flight has not ended after 7.8 s, so the piece pointer is still valid here.
        platform::DestroyImmediate(piece->GetGameObject());
    }
}

} // namespace
} // namespace effectstest
