#include "screens/loading/SelfDestroyAfterClip.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game::loading {

void SelfDestroyAfterClip::OnEnable() {
    auto* animator = GetGameObject().GetComponent<platform::Animator>();
    if (!animator) return;
    const auto clips = animator->GetCurrentAnimatorClipInfo(0);
    const float length = clips.empty() ? 0.0f : clips.front().clipLength;
    delay_ = length + kExtraSeconds;
    platform::Destroy(GetGameObject(), delay_);
}

}  // namespace game::loading
