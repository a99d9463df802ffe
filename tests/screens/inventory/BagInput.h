#pragma once
// Driving the shipped bag as a player does, for the booted-game tests: a key
// press, a tap on an object, and the bag's slot view that shows an item.

#include <cstdint>
#include <functional>

#include "game/items/InventoryItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/RectTransformUtility.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"

namespace inventorytest {

using StepFrames = std::function<void(int)>;

inline void PressKey(platform::KeyCode key, const StepFrames& step) {
    platform::InputScript().Press(key).Wait(1).Release(key).Wait(1).Play();
    step(4);
}

inline void Tap(const platform::GameObject& target, const StepFrames& step) {
    const platform::Vector2 at =
        platform::RectTransformUtility::WorldToScreenPoint(nullptr, target.GetTransform().Position());
    platform::InputScript().MoveMouse(at).Wait(1).MouseDown(0, at).Wait(1).MouseUp(0, at).Wait(1).Play();
    step(5);
}

// The bag's slot view that shows the item, or null.
inline platform::GameObject* BagSlotShowing(std::uint32_t itemId) {
    auto* found = platform::GameObject::Find("BagSlots");
    auto* view = found ? found->GetComponent<game::inventory::ItemCollectionView>() : nullptr;
    for (std::uint32_t i = 0; view && view->ViewOf(i); ++i) {
        game::inventory::ItemCollectionSlotUI* slot = view->ViewOf(i);
        if (slot->item() && slot->item()->ID() == itemId) return &slot->GetGameObject();
    }
    return nullptr;
}

}  // namespace inventorytest
