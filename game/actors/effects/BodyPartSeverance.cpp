/*
 * Detaches a body part from a creature by swapping in a prepared piece that shares bone names with
 * the creature's skeleton. Prepare strips the piece down to the bones the part's mesh uses and
 * leaves it inactive. Sever later activates it, copies the skeleton's current pose onto it, binds
 * the mesh to the piece's bones and pushes its body. Names are the only link between the two
 * hierarchies, so a renamed bone is no longer matched.
 */
#include "game/actors/effects/BodyPartSeverance.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "game/actors/effects/SeveredPiece.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "platform/engine/GameObject.h"

namespace game {
namespace {

using platform::Transform;

// The first transform named name at or below root (pre-order), or none.
Transform* FindNamed(Transform& root, const std::string& name) {
    if (root.GetGameObject().Name() == name) return &root;
    for (Transform* child : root.Children())
        if (Transform* found = FindNamed(*child, name)) return found;
    return nullptr;
}

// Puts every descendant of node at the same-named transform under rootBone.
void MatchPose(Transform& node, Transform& rootBone) {
    for (Transform* child : node.Children()) {
        if (Transform* match = FindNamed(rootBone, child->GetGameObject().Name()))
            child->SetPositionAndRotation(match->Position(), match->Rotation());
        // Parents are placed before their children, because moving a parent afterwards would carry
        // the posed children along. The starting node itself isn't moved, so the caller places it
        // first.
        MatchPose(*child, rootBone);
    }
}

void ForEachBelow(Transform& root, const std::function<void(Transform&)>& visit) {
    for (Transform* child : root.Children()) {
        visit(*child);
        ForEachBelow(*child, visit);
    }
}

} // namespace

bool BodyPartSeverance::IsDue(float remainingPercent, bool dying) const {
    // The threshold is inclusive: a part set to 30 comes off at exactly 30 percent.
    return !severed && (threshold >= remainingPercent || (onDeath && dying));
}

platform::Vector3 BodyPartSeverance::TurnByYaw(platform::Vector3 v, float yawDegrees) {
    const float radians = yawDegrees * std::numbers::pi_v<float> / 180.0f;
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    // At a yaw of 90 degrees, (0, 0, 1) becomes (1, 0, 0), so a forward push turns to the right.
    return {v.z * s + v.x * c, v.y, v.z * c - v.x * s};
}

void BodyPartSeverance::Sever(const Transform& creature, bool bleeding) {
    // Set before the piece is checked, so a part without a piece also counts as severed and IsDue
    // stops reporting it.
    severed = true;
    SeveredPiece* flying = piece.Get();
    if (!flying) return;
    flying->bleeding = bleeding;
    platform::GameObject& pieceObject = flying->GetGameObject();
    Transform& pieceRoot = pieceObject.GetTransform();
    pieceObject.SetActive(true);
    pieceRoot.SetParent(GameManagerSceneController::FindTaggedTransform(kPartsParent));

    platform::SkinnedMeshRenderer* mesh = partMesh.Get();
    // The pose has to be read before the mesh is rebound below, since rootBone then points at the
    // piece itself.
    if (Transform* rootBone = mesh ? mesh->rootBone.Get() : nullptr) {
        pieceRoot.SetPositionAndRotation(rootBone->Position(), rootBone->Rotation());
        MatchPose(pieceRoot, *rootBone);
    }
    if (mesh) {
        // The part now follows the piece instead of the creature's skeleton.
        mesh->rootBone = &pieceRoot;
        // A bone with no namesake in the piece becomes null, and entries that were already empty
        // are left alone.
        for (auto& bone : mesh->bones)
            if (const Transform* old = bone.Get()) bone = FindNamed(pieceRoot, old->GetGameObject().Name());
    }

    float yaw = creature.EulerAngles().y;
    if (yaw < 0) yaw += 360.0f;
    if (platform::Rigidbody* body = flying->FirstRigidbody()) {
        // Scaling by mass makes force a push per unit of mass, so heavy and light pieces fly off
        // alike.
        const float mass = body->Mass();
        body->AddForce(TurnByYaw(force, yaw) * mass);
        body->AddTorque(TurnByYaw(torque, yaw) * mass);
    }
}

void BodyPartSeverance::Prepare() {
    SeveredPiece* prepared = piece.Get();
    if (!prepared) return;
    Transform& pieceRoot = prepared->GetTransform();
    // Switching everything off first lets the active flag serve as a "needed" mark for the passes
    // below.
    ForEachBelow(pieceRoot, [](Transform& node) { node.GetGameObject().SetActive(false); });
    if (const platform::SkinnedMeshRenderer* mesh = partMesh.Get())
        for (const auto& bone : mesh->bones) {
            const Transform* source = bone.Get();
            if (!source) continue;
            // The whole chain up to the piece's root is switched on, since a bone under an
            // inactive parent would stay inactive in the scene.
            for (Transform* node = FindNamed(pieceRoot, source->GetGameObject().Name()); node && node != &pieceRoot;
                 node = node->Parent())
                node->GetGameObject().SetActive(true);
        }
    // Whatever is still off is used by no bone. A node named "Strap" becomes "Strap_Delete", while
    // "Strap_#_" is switched back on.
    ForEachBelow(pieceRoot, [](Transform& node) {
        platform::GameObject& object = node.GetGameObject();
        if (object.ActiveSelf()) return;
        if (object.Name().find(kKeepMark) != std::string::npos)
            object.SetActive(true);
        else
            object.SetName(object.Name() + kDeleteMark);
    });
    pieceRoot.GetGameObject().SetActive(false);
}

} // namespace game
