#pragma once
// A reward cell's tap action: the item's description, asked of the owner's
// items UI controller, beside the tapped cell. Both are held weakly, so a tap
// after the owner or the cell has gone does nothing.

#include <string>
#include <utility>

#include "framework/core/ArchitectureCore.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "game/monetisation/rewards/views/RewardItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/WeakRef.h"

namespace game {

template <class Owner>
RewardItemView::TapAction DescribeOnTap(Owner& owner, RewardItemView& cell, std::string itemName) {
    return [self = platform::WeakRef<Owner>(&owner), at = platform::WeakRef<RewardItemView>(&cell),
            name = std::move(itemName)] {
        Owner* alive = self.Get();
        RewardItemView* tapped = at.Get();
        if (!alive || !tapped) return;
        if (auto* events = alive->template IControllerHandler<ItemsUIEventController>::GetController())
            events->ShowItemDescription(name, &tapped->GetGameObject().GetTransform());
    };
}

}  // namespace game
