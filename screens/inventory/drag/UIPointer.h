#pragma once
// The pointer as the inventory screens see it: its position, the slot view
// under it or selected, and placing a rectangle under a screen point on the
// inventory canvas of any render mode.

#include "platform/engine/math/Vector3.h"

namespace platform {
class RectTransform;
}

namespace game::inventory {

class ItemCollectionSlotUI;

struct UIPointer {
    // The first touch on a phone while one is down (z 0), else the mouse.
    static platform::Vector3 GetPointerPosition();
    // Camera and world canvases: the screen point converted into the canvas
    // plane; overlay canvases (and without a canvas): the point itself.
    static void ScreenToCanvas(platform::RectTransform& rect, platform::Vector3 screenPos);
    // The slot view the pointer last entered and has not left.
    static ItemCollectionSlotUI* HoveredSlot();
    // The slot view on the selected UI object, or null.
    static ItemCollectionSlotUI* SelectedSlot();
};

}  // namespace game::inventory
