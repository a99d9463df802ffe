/*
 * Caches the layout element and label of its own object on waking; FitWidth before that, or with
 * either one missing, changes nothing.
 */
#include "screens/hud/widgets/TextWidthFitter.h"

#include "platform/engine/GameObject.h"

namespace game::hud {

void TextWidthFitter::Awake() {
    element_ = GetGameObject().GetComponent<platform::LayoutElement>();
    label_ = GetGameObject().GetComponent<platform::Text>();
}

void TextWidthFitter::FitWidth() {
    platform::LayoutElement* element = element_.Get();
    platform::Text* label = label_.Get();
    if (element && label) element->minWidth = label->PreferredWidth();
}

}  // namespace game::hud
