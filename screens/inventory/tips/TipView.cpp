/*
 * Writes a tip's texts and position into the scene objects of its panel, skipping a reference that
 * is not set.
 */
#include "screens/inventory/tips/TipView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {

void TipView::Place(const TipPlace& place) {
    platform::RectTransform* rect = panel.Get();
    if (!rect) return;
    // Equal minimum and maximum anchors pin the panel to a point, so it does not stretch with its
    // parent.
    rect->anchorMin = place.Anchor;
    rect->anchorMax = place.Anchor;
    rect->pivot = place.Pivot;
    rect->GetTransform().SetLocalScale({1, 1, 1});
    // The position applies to the pivot, hence after it is set. Without a transform the panel
    // stays where it was.
    if (place.Transform) rect->GetTransform().SetPosition(place.Transform->Position());
}

void TipView::Name(const std::string& text) {
    if (platform::Text* label = nameText.Get()) label->SetText(text);
}

void TipView::Description(const std::string& text) {
    platform::Text* label = descriptionText.Get();
    if (!label) return;
    label->GetGameObject().SetActive(!text.empty());
    label->SetText(text);
}

} // namespace game::inventory
