/*
 * Hands the view, end position and duration straight to the tween library and returns its tween,
 * which the caller can configure further.
 */
#include "ui/visuals/ScrollViewTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace game::visuals {

platform::Tween& ScrollViewTweens::TweenNormalizedPosition(platform::ScrollRect& scrollView, platform::Vector2 end,
                                                           float duration) {
    return platform::Tweens::NormalizedPos(scrollView, end, duration);
}

}  // namespace game::visuals
