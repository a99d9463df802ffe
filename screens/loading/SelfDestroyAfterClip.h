#pragma once
// A one-shot effect that removes itself: when enabled with an animator on its
// object it destroys the object once the animator's current clip has played,
// two seconds later to let the last frame settle.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::loading {

class SelfDestroyAfterClip : public platform::Behaviour {
    HF_TYPE_BODY(SelfDestroyAfterClip)
public:
    static constexpr float kExtraSeconds = 2.0f;
    // The delay asked of the last enable; negative when nothing was asked.
    float ScheduledDelay() const { return delay_; }

protected:
    void OnEnable() override;

private:
    float delay_ = -1;
};
HF_TYPE(SelfDestroyAfterClip, "Scripts.UI.SelfDestroyAfterClip", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::loading
