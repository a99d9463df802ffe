#pragma once
// Puts a scroll view back at a fixed normalized position whenever it becomes
// active (by default left and top).

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class ScrollRect;
}

namespace game::scrolling {

class ScrollViewReseter : public platform::Behaviour {
    HF_TYPE_BODY(ScrollViewReseter)
public:
    void Awake() override;
    void OnEnable() override;

    platform::WeakRef<platform::ScrollRect> scrollView;
    platform::Vector2 resetPosition{0, 1};
};
HF_TYPE(ScrollViewReseter, "Survival.UI.ScrollViewReseter", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ScrollViewReseter, scrollView, resetPosition)

}  // namespace game::scrolling
