#include "screens/inventory/windows/WorldSpacePositioner.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/general/Trigger.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

void WorldSpacePositioner::Awake() { trigger_ = GetGameObject().GetComponent<general::Trigger>(); }

bool WorldSpacePositioner::Reposition() {
    general::Trigger* own = trigger_.Get();
    windows::UIWindow* window = own ? own->Window() : nullptr;
    if (!window) return false;
    platform::Transform& moved = window->GetTransform();
    const platform::Transform& here = GetTransform();
    moved.SetPositionAndRotation(here.Position(), here.Rotation());
    moved.Rotate(rotationOffset, platform::Space::Self);
    moved.Translate(positionOffset, platform::Space::Self);
    return true;
}

bool WorldSpacePositioner::OnTriggerUsed(platform::GameObject*) {
    Reposition();
    return false;
}

bool WorldSpacePositioner::OnTriggerUnUsed(platform::GameObject*) { return false; }

}  // namespace game::inventory
