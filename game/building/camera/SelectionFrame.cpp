/*
 * Fits the cursor's frame to a size by scaling its body and then moving the markers, skipping
 * references that are no longer live.
 */
#include "game/building/camera/SelectionFrame.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace game {

void SelectionFrame::SetSize(platform::Vector3 size) {
    if (platform::GameObject* frame = body.Get()) {
        platform::Transform& transform = frame->GetTransform();
        transform.SetLocalScale({size.x, transform.LocalScale().y, size.z});
    }
    // Must follow the scaling, which shifts the anchors; entries beyond the shorter list are
    // ignored.
    const std::size_t pairs = std::min(markers.size(), anchors.size());
    for (std::size_t k = 0; k < pairs; ++k) {
        platform::GameObject* marker = markers[k].Get();
        const platform::GameObject* anchor = anchors[k].Get();
        if (marker && anchor) marker->GetTransform().SetPosition(anchor->GetTransform().Position());
    }
}

} // namespace game
