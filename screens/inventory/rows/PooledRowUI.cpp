/*
 * Shows or hides a pooled row's icon along with its sprite; a null sprite leaves the previous one
 * assigned but hidden.
 */
#include "screens/inventory/rows/PooledRowUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Image.h"

namespace game::inventory {

void PooledIconUI::SetIcon(platform::Sprite* sprite) {
    platform::Image* icon = Icon.Get();
    if (!icon) return;
    icon->GetGameObject().SetActive(sprite != nullptr);
    if (sprite) icon->sprite = sprite;
}

}  // namespace game::inventory
