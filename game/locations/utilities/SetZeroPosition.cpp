#include "game/locations/utilities/SetZeroPosition.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace game {

void SetZeroPosition::Update() {
    if (frames_ >= kFrames) return;
    ++frames_;
    Zero();
}

void SetZeroPosition::Zero() {
    platform::Transform& own = GetTransform();
    if (auto* rect = GetComponent<platform::RectTransform>()) {
        rect->Sync();
        const platform::Vector3 local = own.LocalPosition();
        rect->SetAnchoredPosition(rect->AnchoredPosition() - platform::Vector2(local.x, local.y));
        rect->Sync();
    }
    own.SetLocalPosition(platform::Vector3(0, 0, 0));
}

} // namespace game
