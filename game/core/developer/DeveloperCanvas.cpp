/*
 * Decides on waking whether the developer tools stay in the scene, then places their rows through
 * RectLayout before the panel is shown.
 */
#include "game/core/developer/DeveloperCanvas.h"

#include "game/core/developer/DeveloperMode.h"
#include "game/core/developer/RectLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"

namespace game {

void DeveloperCanvas::Awake() {
    if (!DeveloperMode::IsEnabled()) {
        platform::Destroy(GetGameObject());
        return;
    }
    LayOutRows();
    if (platform::RectTransform* area = panel.Get()) area->GetGameObject().SetActive(true);
}

void DeveloperCanvas::LayOutRows() {
    platform::RectTransform* area = panel.Get();
    if (!area || rows.empty()) return;
    const platform::Vector2 size = area->Size();
    const auto placed = RectLayout::Rows(platform::Rect(0, 0, size.x, size.y), static_cast<int>(rows.size()), space);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        platform::RectTransform* row = rows[i].Get();
        // A row whose reference is gone still keeps its slot, so the rows below do not move up.
        if (!row) continue;
        // Anchored at the panel's top left, growing down.
        row->anchorMin = row->anchorMax = {0.0f, 1.0f};
        row->pivot = {0.0f, 1.0f};
        // Layout y grows downwards, anchored y upwards. In a panel 100 high, two rows with space 4
        // are 48 high, and the second sits at -52.
        row->SetAnchoredPosition({placed[i].x, -placed[i].y});
        row->SetSizeDelta({placed[i].width, placed[i].height});
    }
}

} // namespace game
