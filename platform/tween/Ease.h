#pragma once
// The easing functions tweens shape their progress with. Each maps a linear
// progress t in [0, 1] to the eased progress (0 at 0, 1 at 1; Back and Elastic
// overshoot in between). The default ease of every tween is OutQuad.

namespace platform {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

float EaseValue(Ease ease, float t);

}  // namespace platform
