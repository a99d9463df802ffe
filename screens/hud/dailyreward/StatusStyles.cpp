/*
 * Applies one status look to its target: an image gets a colour fade that replaces the one before
 * it, an object gets its active flag.
 */
#include "screens/hud/dailyreward/StatusStyles.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/widgets/Image.h"

namespace game::hud {

void ImageStyle::Apply(platform::Image& image) const {
    // Without this, an older fade could keep writing its colour and enabled flag over the new
    // status.
    platform::Tweens::Kill(&image);
    platform::WeakRef<platform::Image> target(&image);
    // Copied, since the fade can outlast this style.
    const bool on = enabled;
    platform::Tweens::To([target] { return target ? target->GetColor() : platform::Color{}; },
                         [target](platform::Color c) {
                             if (platform::Image* i = target.Get()) i->SetColor(c);
                         },
                         color, kFadeSeconds)
        .SetTarget(&image)
        .OnComplete([target, on] {
            if (platform::Image* i = target.Get()) i->SetEnabled(on);
        });
    image.overrideSprite = sprite;
}

void ObjectStyle::ApplyTo(platform::GameObject& object, bool active) { object.SetActive(active); }

}  // namespace game::hud
