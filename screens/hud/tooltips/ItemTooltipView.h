#pragma once
// The item tooltip: a title and a body beside a point. Shown for an item it
// reads the item's translated name and description from the item catalogue.
// Repainted at a screen point instead, it keeps the margin from every edge of
// the screen (for scenes that bind it so).

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/tooltips/TooltipPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace game::hud {

class ItemTooltipView : public TooltipPopup {
    HF_TYPE_BODY(ItemTooltipView)
public:
    platform::WeakRef<platform::Text> body;

    void Show(const std::string& titleText, const std::string& bodyText, platform::Vector3 worldPosition);
    // An id the catalogue does not know shows nothing, with a warning.
    void ShowForItem(std::int32_t itemId, platform::Vector3 worldPosition);

    // Writes both texts and moves the tooltip to the screen point, pushed in
    // so that its rectangle (scaled as the reference) keeps the margin.
    void Repaint(const std::string& nameItem, const std::string& description, platform::Vector2 position);
    void SetActive(bool state);
    // The centre that keeps a rectangle of the half extents inside the screen
    // by the margin on all four sides.
    static platform::Vector2 KeepOnScreen(platform::Vector2 position, platform::Vector2 halfExtents,
                                          platform::Vector2 screen, platform::Vector2 margin);

    // Optional: the tooltip's rectangle (its own by default), the rectangle
    // whose scale applies, and the object shown and hidden (its own by default).
    platform::WeakRef<platform::RectTransform> tooltipRect;
    platform::WeakRef<platform::RectTransform> referenceRect;
    platform::WeakRef<platform::GameObject> root;
    platform::Vector2 screenMargin{20, 20};
};
HF_TYPE(ItemTooltipView, "Survival.UI.Tooltips.ItemTooltipView", HF_BASES(TooltipPopup), .module = "Game")
HF_RECORD_DERIVED(ItemTooltipView, TooltipPopup, body, tooltipRect, referenceRect, root, screenMargin)

}  // namespace game::hud
