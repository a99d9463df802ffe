/*
 * Compares the screen's width-to-height ratio with the last one on each Update and switches the
 * two objects only when it has changed.
 */
#include "screens/hud/press/OrientationSwitch.h"

#include "platform/engine/Screen.h"

namespace game::hud {

void OrientationSwitch::Update() {
    const int height = platform::Screen::height();
    if (height <= 0) return;
    const float aspect = static_cast<float>(platform::Screen::width()) / static_cast<float>(height);
    platform::GameObject* wide = landscape.Get();
    platform::GameObject* tall = portrait.Get();
    // The ratio is stored only once both objects exist, so a missing one leaves the switch to be
    // tried again on the next update.
    if (aspect == lastAspect_ || !wide || !tall) return;
    lastAspect_ = aspect;
    // 1920 by 1080 gives about 1.78 and shows the wide object; a square screen gives exactly 1 and
    // shows the tall one.
    wide->SetActive(aspect > 1);
    tall->SetActive(aspect <= 1);
}

} // namespace game::hud
