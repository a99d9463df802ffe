/*
 * Works out both arrows afresh from the content's offset and the two heights at each refresh,
 * keeping no scroll state between calls.
 */
#include "ui/inventory/components/ScrollHintArrows.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game::inventory {
namespace {

// Calls SetActive only on a change, as Refresh runs at every Update; an unset arrow is skipped.
void Show(platform::GameObject* arrow, bool on) {
    if (arrow && arrow->ActiveSelf() != on) arrow->SetActive(on);
}

}  // namespace

void ScrollHintArrows::Refresh() {
    const platform::RectTransform* list = content.Get();
    const platform::RectTransform* view = viewport.Get();
    bool top = false;
    bool bottom = false;
    if (list && view) {
        const float contentHeight = list->Size().y;
        const float viewportHeight = view->Size().y;
        const float y = list->anchoredPosition.y;
        if (contentHeight >= viewportHeight) {
            // With content 1000, viewport 400 and margin 30, the top arrow shows from y = 30 and
            // the bottom one up to y = 570.
            top = y >= margin;
            bottom = y + viewportHeight <= contentHeight - margin;
        }
    }
    Show(topArrow.Get(), top);
    Show(bottomArrow.Get(), bottom);
}

}  // namespace game::inventory
