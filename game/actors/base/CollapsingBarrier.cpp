#include "game/actors/base/CollapsingBarrier.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"

namespace game {

void CollapsingBarrier::Collapse() {
    if (collapsed) return;
    if (platform::Animation* clips = GetGameObject().GetComponent<platform::Animation>()) clips->Play();
    collapsed = true;
    // Each cover destroys itself; a weak reference reads empty once it has gone.
    for (const platform::WeakRef<HiddenRoom>& cover : linkedObjects)
        if (HiddenRoom* room = cover.Get()) room->PlayAndDestroy();
    if (platform::NavMeshObstacle* blocker = obstacle.Get()) blocker->SetEnabled(false);
}

} // namespace game
