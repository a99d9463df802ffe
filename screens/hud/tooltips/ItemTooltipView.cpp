/*
 * Offers two ways to place the tooltip. Show and ShowForItem take a world point and leave
 * placement to the base popup, which also activates it. Repaint takes a screen point, clamps it
 * with KeepOnScreen and moves the rectangle itself; it does not change visibility, so its callers
 * use SetActive for that.
 */
#include "screens/hud/tooltips/ItemTooltipView.h"

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "screens/hud/tooltips/TooltipEvents.h"

namespace game::hud {

ItemTooltipRequest::ItemTooltipRequest(std::int32_t itemId, platform::Vector3 position) : Position(position) {
    ItemController* items = ItemController::Controller();
    const IItemBase* item = items && itemId >= 0 ? items->TryGetItemConfig(static_cast<std::uint32_t>(itemId)) : nullptr;
    // An unknown or negative id leaves both texts empty, though Position is already set.
    if (!item) return;
    Title = item->NameLocalize();
    Body = item->Description();
}

void ItemTooltipView::Show(const std::string& titleText, const std::string& bodyText, platform::Vector3 worldPosition) {
    // The body is written before the base call so that the layout rebuild there measures the new
    // text.
    if (platform::Text* label = body.Get()) label->SetText(bodyText);
    TooltipPopup::Show(titleText, worldPosition);
}

void ItemTooltipView::ShowForItem(std::int32_t itemId, platform::Vector3 worldPosition) {
    ItemController* items = ItemController::Controller();
    const IItemBase* item = items && itemId >= 0 ? items->TryGetItemConfig(static_cast<std::uint32_t>(itemId)) : nullptr;
    if (!item) {
        platform::Log::Warning("[ItemTooltipView] " + GetGameObject().Name() + ": no item " + std::to_string(itemId) +
                               " in the catalogue; no tooltip shown");
        // Returning here leaves a tooltip that is already open as it was.
        return;
    }
    Show(item->NameLocalize(), item->Description(), worldPosition);
}

// On a 1000 wide screen with margin 20 and half width 100, x = 50 becomes 120 and x = 950 becomes
// 880. The order of checks matters when the rectangle cannot fit: the right edge is corrected
// after the left and the bottom after the top, so the right and bottom margins win and the
// overflow goes left and up.
platform::Vector2 ItemTooltipView::KeepOnScreen(platform::Vector2 position, platform::Vector2 halfExtents,
                                                platform::Vector2 screen, platform::Vector2 margin) {
    if (position.x - halfExtents.x < margin.x) position.x = margin.x + halfExtents.x;
    if (position.x + halfExtents.x > screen.x - margin.x) position.x -= position.x + halfExtents.x - (screen.x - margin.x);
    if (position.y + halfExtents.y > screen.y - margin.y) position.y -= position.y + halfExtents.y - (screen.y - margin.y);
    // The bottom keeps the margin as the other three edges do.
    if (position.y - halfExtents.y < margin.y) position.y = margin.y + halfExtents.y;
    return position;
}

void ItemTooltipView::Repaint(const std::string& nameItem, const std::string& description, platform::Vector2 position) {
    if (platform::Text* label = title.Get()) label->SetText(nameItem);
    if (platform::Text* label = body.Get()) label->SetText(description);
    platform::RectTransform* rect = tooltipRect.Get() ? tooltipRect.Get() : GetGameObject().GetComponent<platform::RectTransform>();
    // Without a rectangle the texts are still updated, but nothing moves.
    if (!rect) return;
    const platform::Vector3 scale = referenceRect.Get() ? referenceRect->GetGameObject().GetTransform().LocalScale()
                                                        : platform::Vector3{1, 1, 1};
    const platform::Vector2 size = rect->rect().Size();
    // Half extents are in scaled units: a width of 300 at scale 2 gives 300.
    const platform::Vector2 half{size.x * scale.x * 0.5f, size.y * scale.y * 0.5f};
    const platform::Vector2 screen{static_cast<float>(platform::Screen::width()),
                                   static_cast<float>(platform::Screen::height())};
    const platform::Vector2 at = KeepOnScreen(position, half, screen, screenMargin);
    platform::Transform& transform = rect->GetGameObject().GetTransform();
    // Only x and y change; the depth is kept.
    transform.SetPosition({at.x, at.y, transform.Position().z});
}

void ItemTooltipView::SetActive(bool state) {
    platform::GameObject* shown = root.Get() ? root.Get() : &GetGameObject();
    shown->SetActive(state);
}

}  // namespace game::hud
