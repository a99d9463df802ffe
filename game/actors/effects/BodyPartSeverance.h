#pragma once
// One severable body part of a creature: the part's mesh on the creature, the
// prepared piece that flies off in its place, and when it comes off (at or
// below a remaining-health percentage, and optionally on death). A part comes
// off at most once.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class SeveredPiece;

struct BodyPartSeverance {
    static constexpr const char* kPartsParent = "PartsOfEnemy";
    // Names of leftovers a prepared piece keeps although no bone needs them.
    static constexpr const char* kKeepMark = "_#_";
    static constexpr const char* kDeleteMark = "_Delete";

    std::string name;
    // Remaining health in percent at or below which the part comes off.
    float threshold = 0;
    bool onDeath = false;
    platform::WeakRef<platform::SkinnedMeshRenderer> partMesh;
    platform::WeakRef<SeveredPiece> piece;
    // The piece's push and spin, in the creature's frame.
    platform::Vector3 force;
    platform::Vector3 torque;
    bool severed = false;

    // Whether the part comes off now (it has not yet, and the percentage or the death calls for it).
    bool IsDue(float remainingPercent, bool dying) const;
    // Marks the part severed and sends its piece flying from the part's pose,
    // pushed in the creature's yaw; only the flag without a piece.
    void Sever(const platform::Transform& creature, bool bleeding);
    // Keeps in the piece only what the part's bones need (and "_#_" leftovers;
    // the rest is marked "_Delete"), and leaves the piece inactive.
    void Prepare();

    // v turned about the vertical axis by yawDegrees (y kept).
    static platform::Vector3 TurnByYaw(platform::Vector3 v, float yawDegrees);
};
HF_RECORD(BodyPartSeverance, name, threshold, onDeath, partMesh, piece, force, torque, severed)

} // namespace game
