/*
 * Show works in the parent's local space: it converts the world point, places the popup, rebuilds
 * its layout, picks a pivot from the distances to the parent's edges and places it again. The
 * pivot lies outside the popup's own rectangle, which is what leaves the gap beside the point.
 */
#include "screens/hud/tooltips/TooltipPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace game::hud {

platform::Vector2 TooltipPopup::PivotFor(platform::Vector2 p, float xMin, float xMax, float yMin, float yMax) {
    // In a parent spanning -500 to 500, x = -300 is nearer the left edge and gets -0.2, so a popup
    // 100 wide covers -280 to -180. Equal distances take the far pivot.
    return {p.x - xMin < xMax - p.x ? kNearPivot : kFarPivot, p.y - yMin < yMax - p.y ? kNearPivot : kFarPivot};
}

// The anchored position that puts the popup's pivot on a point of the parent's
// rectangle, whatever its anchors.
void TooltipPopup::PlaceAt(platform::Vector2 p) {
    auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    if (!rect) return;
    const platform::RectTransform* parent = rect->ParentRect();
    platform::Vector2 parentMin, parentSize;
    if (parent) {
        const platform::Rect r = parent->rect();
        parentMin = {r.x, r.y};
        parentSize = {r.width, r.height};
    }
    const platform::Vector2 span = rect->anchorMax - rect->anchorMin;
    // For anchors 0 to 1, pivot -0.2 and a parent from -500 to 500, the anchor is at -700, so p.x
    // = -300 needs an anchored x of 400. With equal anchors the span is zero and the pivot drops
    // out.
    const platform::Vector2 anchor{parentMin.x + parentSize.x * (rect->anchorMin.x + span.x * rect->pivot.x),
                                   parentMin.y + parentSize.y * (rect->anchorMin.y + span.y * rect->pivot.y)};
    rect->SetAnchoredPosition(p - anchor);
    rect->Sync();
}

void TooltipPopup::Show(const std::string& titleText, platform::Vector3 worldPosition) {
    if (platform::Text* label = title.Get()) label->SetText(titleText);
    auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    if (rect)
        if (const platform::RectTransform* parent = rect->ParentRect()) parent->Sync();
    platform::Transform* parentTransform = GetGameObject().GetTransform().Parent();
    const platform::Vector3 local =
        parentTransform ? parentTransform->InverseTransformPoint(worldPosition) : worldPosition;
    const platform::Vector2 point{local.x, local.y};
    PlaceAt(point);
    if (rect) {
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        if (const platform::RectTransform* parent = rect->ParentRect()) {
            const platform::Rect r = parent->rect();
            rect->pivot = PivotFor(point, r.x, r.x + r.width, r.y, r.y + r.height);
        }
    }
    // The pivot moved the popup for stretched anchors: place it once more.
    PlaceAt(point);
    // Activation comes last, so a hidden popup appears already in place.
    GetGameObject().SetActive(true);
}

void TooltipPopup::Close() { GetGameObject().SetActive(false); }

}  // namespace game::hud
