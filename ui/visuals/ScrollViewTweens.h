#pragma once
// Tweens of a scroll view. The view is the tween's target, so killing the
// view's tweens stops them all.

#include "platform/engine/math/Vector2.h"

namespace platform {
class ScrollRect;
class Tween;
}  // namespace platform

namespace game::visuals {

class ScrollViewTweens {
public:
    ScrollViewTweens() = delete;
    // From the view's normalized position now to `end`; it plays by itself.
    static platform::Tween& TweenNormalizedPosition(platform::ScrollRect& scrollView, platform::Vector2 end, float duration);
};

}  // namespace game::visuals
