#include "screens/inventory/scavenger/ScavengerFlyLabel.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {

platform::Text* ScavengerFlyLabel::Label() const { return GetComponent<platform::Text>(); }

void ScavengerFlyLabel::SetText(const std::string& text) {
    platform::Text* label = Label();
    if (label) label->SetText(text);
    playing_ = kFlyAnimation;
    // Each part of the fly targets its own component, so the label going ends it silently.
    if (auto* rect = GetComponent<platform::RectTransform>()) {
        platform::Tweens::Kill(rect);
        platform::Tweens::AnchorPosY(*rect, rect->anchoredPosition.y + rise, duration);
    }
    if (label) {
        platform::Tweens::Kill(label);
        platform::Tweens::Fade(*label, 0.0f, duration);
    }
}

}  // namespace game::inventory
