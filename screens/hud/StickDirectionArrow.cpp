#include "screens/hud/StickDirectionArrow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Numeric.h"
#include "platform/ui/RectTransform.h"

namespace game::hud {

void StickDirectionArrow::Awake() { offset_ = platform::Quaternion::Euler(angleOffset); }

void StickDirectionArrow::Update() {
    const platform::RectTransform* handle = watched.Get();
    platform::RectTransform* pointer = arrow.Get();
    if (!handle || !pointer) return;
    const platform::Vector2 offset = handle->anchoredPosition;
    const bool centred = platform::Approximately(offset.Magnitude(), 0.0f);
    if (visible_ != !centred) {
        visible_ = !centred;
        pointer->GetGameObject().SetActive(visible_);
    }
    if (centred) return;
    pointer->GetTransform().SetRotation(
        platform::Quaternion::LookRotation({offset.x, offset.y, 0}, platform::Vector3::Up()) * offset_);
}

}  // namespace game::hud
