/*
 * Finds where the pointer is and which slot view it concerns, and moves rectangles to a screen
 * point. Both canvas cases of the placement end in one helper that takes a world point; they
 * differ only in how that point is obtained. No state is kept here between calls.
 */
#include "screens/inventory/drag/UIPointer.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "ui/windows/UIWindowUtility.h"

namespace game::inventory {

platform::Vector3 UIPointer::GetPointerPosition() {
    if (platform::Application::isMobilePlatform() && platform::Input::touchCount() > 0) {
        const platform::Vector2 p = platform::Input::GetTouch(0).position;
        return {p.x, p.y, 0};
    }
    return platform::Input::mousePosition();
}

namespace {

// A rect's transform follows its anchored position, so the move goes through it.
void PlaceAt(platform::RectTransform& rect, platform::Vector3 world) {
    // Synced first so that the local position read below is current, and again at the end so that
    // the transform takes up the new anchored position.
    rect.Sync();
    platform::Transform& transform = rect.GetTransform();
    const platform::Vector3 current = transform.LocalPosition();
    const platform::Transform* parent = transform.Parent();
    // Anchored and local positions may have different origins, so only their difference is carried
    // over: from local (10, 5) to a wanted (40, 5), the anchored position grows by (30, 0). Depth
    // is ignored.
    const platform::Vector3 wanted = parent ? parent->InverseTransformPoint(world) : world;
    rect.anchoredPosition = rect.anchoredPosition + platform::Vector2(wanted.x - current.x, wanted.y - current.y);
    rect.Sync();
}

}  // namespace

void UIPointer::ScreenToCanvas(platform::RectTransform& rect, platform::Vector3 screenPos) {
    platform::Canvas* canvas = InventoryUIManager::Canvas();
    if (!canvas || canvas->IsOverlay()) {
        PlaceAt(rect, screenPos);
        return;
    }
    auto* canvasRect = canvas->GetGameObject().GetComponent<platform::RectTransform>();
    platform::Vector2 local;
    // If the point cannot be projected onto the canvas plane, the rectangle stays where it was.
    if (!canvasRect ||
        !platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *canvasRect, {screenPos.x, screenPos.y}, canvas->EventCamera(), local))
        return;
    // Turned back into a world point, because PlaceAt converts into the space of the rectangle's
    // own parent, which need not be the canvas.
    PlaceAt(rect, canvas->GetTransform().TransformPoint(platform::Vector3(local.x, local.y, 0)));
}

ItemCollectionSlotUI* UIPointer::HoveredSlot() { return ItemCollectionSlotUI::HoveringSlot(); }

ItemCollectionSlotUI* UIPointer::SelectedSlot() {
    platform::GameObject* selected = windows::UIUtility::SelectedObject();
    return selected ? selected->GetComponent<ItemCollectionSlotUI>() : nullptr;
}

}  // namespace game::inventory
