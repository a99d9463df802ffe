#include "screens/hud/tooltips/ItemIconCountView.h"

#include <string>

#include "platform/engine/GameObject.h"

namespace game::hud {

void ItemIconCountView::Set(const platform::Sprite* picture, std::int32_t count) {
    if (platform::Image* image = icon.Get()) {
        // The image draws through a mutable pointer; the picture itself is never written.
        image->overrideSprite = const_cast<platform::Sprite*>(picture);
        image->GetGameObject().SetActive(true);
    }
    if (platform::Text* label = countLabel.Get()) {
        label->SetText(std::to_string(count));
        label->GetGameObject().SetActive(count > 1);
    }
}

}  // namespace game::hud
