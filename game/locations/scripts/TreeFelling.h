#pragma once
// A tree that falls away from the player when it is cut down: the tree's
// parent turns to face along the ground from the player to the tree, and the
// tree's fall animation plays. The tree's node calls Fell. Without a tree set,
// the script's own first child is the tree.
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
}

namespace game {

class TreeFelling : public platform::Behaviour {
    HF_TYPE_BODY(TreeFelling)
public:
    platform::WeakRef<platform::Transform> tree;
    float fallDelay = 1;

    void Fell();

protected:
    void Start() override;

private:
    void Prepare();

    platform::WeakRef<platform::GameObject> player_;
    platform::WeakRef<platform::Animator> animator_;
    platform::WeakRef<platform::Transform> parent_;
    bool prepared_ = false;
};
HF_TYPE(TreeFelling, "Survival.Locations.TreeFelling", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TreeFelling, tree, fallDelay)

} // namespace game
