#pragma once
// How one kind of off-screen indicator looks: its picture on screen and at the
// border, whether each look points at the target, and how the looks swap.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Sprite;
}

namespace game {

enum class IndicatorTransition : std::int32_t { None = 0, Fading = 1, Scaling = 2 };

struct Indicator {
    platform::Sprite* onScreenSprite = nullptr;
    platform::Color onScreenColor{1, 1, 1, 1};
    bool onScreenRotates = false;
    platform::Sprite* offScreenSprite = nullptr;
    platform::Color offScreenColor{1, 1, 1, 1};
    bool offScreenRotates = false;
    platform::Vector3 targetOffset;
    IndicatorTransition transition = IndicatorTransition::None;
    float transitionDuration = 1;  // seconds per half
    // Computed when the configs are checked.
    bool hasOnScreen = false;
    bool hasOffScreen = false;
};
HF_RECORD(Indicator, onScreenSprite, onScreenColor, onScreenRotates, offScreenSprite, offScreenColor, offScreenRotates,
          targetOffset, transition, transitionDuration)

struct IndicatorTarget {
    platform::WeakRef<platform::Transform> target;
    std::int32_t indicatorID = 0;
};
HF_RECORD(IndicatorTarget, target, indicatorID)

} // namespace game
