/*
 * Computes a fixed anchored position for each child from its place counted from the end, with no
 * layout pass of the toolkit. OnCreated and the children-changed callback both run Arrange, which
 * starts afresh from the current child list and keeps no state between runs. The remainder of the
 * child count by three selects one of three patterns, so adding or removing one child can move all
 * the others.
 */
#include "ui/layout/TripletUIGridController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace game::layout {

void TripletUIGridController::OnCreated() {
    UIPanel::OnCreated();
    Arrange();
}

void TripletUIGridController::Arrange() {
    const auto& children = GetTransform().Children();
    const int n = static_cast<int>(children.size());
    // Half the distance between the centres of a pair: width 50 with no spacing puts them at -25
    // and 25.
    const float d = (cellWidth + spacingX) / 2;
    const float step = cellHeight + spacingY;
    for (int k = 0; k < n; ++k) {
        platform::GameObject& child = children[static_cast<std::size_t>(k)]->GetGameObject();
        auto* rect = child.GetComponent<platform::RectTransform>();
        // A child still being built (its rect not yet added) is placed at the next change.
        if (!rect) continue;
        // Counts from the end, so the last sibling has c = 1 and sits in the lowest row.
        const int c = n - k;
        int key = 0;
        int row = 0;
        platform::Vector2 position;
        switch (n % 3) {
        // With 3 children, c = 1 and 2 form the pair at height 0 and c = 3 sits between them at
        // step - step / 2, half a step up.
        case 0: {
            key = c % 3;
            row = c / 3;
            const float y = step * static_cast<float>(row);
            position = key == 0 ? platform::Vector2(0, y - step / 2)
                                : platform::Vector2(key == 1 ? -d : d, y);
            break;
        }
        // The single child comes lowest: with 4 children, c = 1 is centred at 0, c = 2 and 3 are
        // the pair at step / 2, and c = 4 is centred at step.
        case 1: {
            key = (c - 1) % 3;
            row = (c - 1) / 3;
            const float y = step * static_cast<float>(row);
            position = key == 0 ? platform::Vector2(0, y) : platform::Vector2(key == 1 ? -d : d, y + step / 2);
            break;
        }
        // A remainder of two leaves a pair at both ends. The sides swap here, c = 1 going right
        // and c = 2 left.
        default: {
            key = c % 3;
            row = (c - 1) / 3;
            const float y = step * static_cast<float>(row);
            position = key == 0 ? platform::Vector2(0, y + step / 2) : platform::Vector2(key == 1 ? d : -d, y);
            break;
        }
        }
        rect->anchorMin = platform::Vector2(0.5f, 0);
        rect->anchorMax = platform::Vector2(0.5f, 0);
        rect->sizeDelta = platform::Vector2(cellWidth, cellHeight);
        rect->anchoredPosition = position;
    }
}

}  // namespace game::layout
