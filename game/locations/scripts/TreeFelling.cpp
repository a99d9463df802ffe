#include "game/locations/scripts/TreeFelling.h"

#include "platform/animation/Animator.h"
#include "platform/engine/math/Quaternion.h"

namespace game {

void TreeFelling::Start() { Prepare(); }

void TreeFelling::Prepare() {
    prepared_ = true;
    player_ = platform::GameObject::FindWithTag("Player");
    // A script on the tree's own node (a placed tree, whose parts the scene
    // cannot name) takes the node's first child, the tree's model.
    if (!tree.Get() && GetTransform().ChildCount() > 0) tree = GetTransform().GetChild(0);
    platform::Transform* trunk = tree.Get();
    if (!trunk) return;
    animator_ = trunk->GetGameObject().GetComponent<platform::Animator>();
    parent_ = trunk->Parent();
}

void TreeFelling::Fell() {
    // A tree cut down on its first frame has not looked around yet.
    if (!prepared_) Prepare();
    platform::Transform* trunk = tree.Get();
    if (!trunk) return;
    if (platform::Transform* pivot = parent_.Get(); pivot && player_.Get()) {
        platform::Vector3 away = trunk->Position() - player_.Get()->GetTransform().Position();
        away.y = 0;
        if (away.SqrMagnitude() > 1e-6f) pivot->SetRotation(platform::Quaternion::LookRotation(away));
    }
    // It rides along with the falling tree, unless it stands on the tree's own
    // node, which already holds the tree.
    if (!trunk->IsChildOf(GetTransform())) GetTransform().SetParent(trunk);
    // The fall is the tree animator's default state: it plays once the animator runs.
    if (platform::Animator* fall = animator_.Get()) fall->SetEnabled(true);
}

} // namespace game
