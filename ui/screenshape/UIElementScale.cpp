/*
 * Applies a fixed scale and shift on Awake when the screen is tall, and separately runs a routine
 * between enable and disable that refits the height to the active children. The two share the
 * rectangle but not the axis: Awake changes the width, FitHeight writes the height.
 */
#include "ui/screenshape/UIElementScale.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "ui/screenshape/AspectRatio.h"

namespace game::screenshape {

void UIElementScale::Awake() {
    if (!AspectRatio::IsTallScreen()) return;
    GetTransform().SetLocalScale(platform::Vector3(kTallScreenScale, kTallScreenScale, 1));
    if (auto* rect = GetGameObject().GetComponent<platform::RectTransform>()) {
        // Both values are changed relative to what the element was placed with, so running this
        // twice would shift and narrow it twice.
        rect->anchoredPosition.x += kHorizontalShift;
        rect->sizeDelta.x -= kHorizontalShift;
    }
}

void UIElementScale::OnEnable() {
    // Looked up on each enable; without a grid no loop starts.
    grid_ = platform::WeakRef<platform::GridLayoutGroup>(GetGameObject().GetComponent<platform::GridLayoutGroup>());
    if (grid_.Get()) loop_ = StartRoutine(FitLoop());
}

void UIElementScale::OnDisable() { StopRoutine(loop_); }

void UIElementScale::FitHeight() {
    platform::GridLayoutGroup* grid = grid_.Get();
    auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    if (!grid || !rect) return;
    const platform::Transform& own = GetTransform();
    int active = 0;
    for (int i = 0; i < own.ChildCount(); ++i)
        if (own.GetChild(i)->GetGameObject().ActiveSelf()) ++active;
    // Rounds up to whole rows of two: 5 active children give 3 rows. With cells 100 high, spacing
    // 10 and top padding 20 the height is 3 x 110 + 20 = 350.
    const int rows = (active + 1) / 2;
    rect->sizeDelta.y = static_cast<float>(rows) * (grid->cellSize.y + grid->spacing.y) +
                        static_cast<float>(grid->padding.top);
}

platform::Routine UIElementScale::FitLoop() {
    // The component may be destroyed during a wait, so the loop holds a weak reference and
    // resolves it anew on each round instead of keeping a raw pointer across the wait.
    platform::WeakRef<UIElementScale> self(this);
    while (true) {
        UIElementScale* live = self.Get();
        if (!live) co_return;
        live->FitHeight();
        co_await platform::WaitSeconds(1);
    }
}

}  // namespace game::screenshape
