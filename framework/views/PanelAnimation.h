#pragma once
// An animation of a panel towards shown or hidden. Animate returns the tween it
// started, or none when it has nothing to do for that state.

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Tween;
}

namespace framework {

class IPanelAnimation {
public:
    virtual ~IPanelAnimation() = default;
    virtual platform::Tween* Animate(bool state, std::function<void()> onComplete = {}) = 0;
};
HF_TYPE(IPanelAnimation, "Architecture.Core.View.IPanelAnimation", HF_NO_BASES, .module = "Framework")

class PanelAnimation : public platform::Behaviour, public IPanelAnimation {
    HF_TYPE_BODY(PanelAnimation)
};
HF_TYPE(PanelAnimation, "Architecture.Core.View.PanelAnimation", HF_BASES(platform::Behaviour, IPanelAnimation),
        .module = "Framework", .creatable = false)

} // namespace framework
