/*
 * Switches a sprite on and off as a selection marker and keeps it off once Hide has been called.
 * The sprite is looked up on enabling unless one is already set, and the other methods accept that
 * there is none.
 */
#include "game/locations/root/SelectionMarkerController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void SelectionMarkerController::FindSprite() {
    if (sprite.Get()) return;
    platform::Transform& own = GetTransform();
    for (int i = 0; i < own.ChildCount(); ++i) {
        platform::Transform* child = own.GetChild(i);
        // Only direct children are searched, and the first one with this name ends the search even
        // if it carries no sprite renderer.
        if (child && child->GetGameObject().Name() == "Marker") {
            sprite = child->GetGameObject().GetComponent<platform::SpriteRenderer>();
            return;
        }
    }
}

void SelectionMarkerController::SetState(bool visible) {
    if (hidden_) return;
    if (platform::SpriteRenderer* renderer = sprite.Get()) renderer->SetEnabled(visible);
}

void SelectionMarkerController::Hide() {
    if (platform::SpriteRenderer* renderer = sprite.Get()) renderer->SetEnabled(false);
    hidden_ = true;
}

bool SelectionMarkerController::Visible() const {
    platform::SpriteRenderer* renderer = sprite.Get();
    return renderer && renderer->Enabled();
}

} // namespace game
