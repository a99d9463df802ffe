/*
 * Measures the display on each enable, reduces it to a ratio and switches two objects so that one
 * is on and the other off; either may be absent.
 */
#include "ui/screenshape/CanvasSelector.h"

#include "platform/engine/Screen.h"
#include "ui/screenshape/AspectRatio.h"

namespace game::screenshape {

void CanvasSelector::OnEnable() {
    height_ = platform::Screen::height();
    width_ = platform::Screen::width();
    ratio_ = AspectRatio::Calculate(height_, width_);
    platform::GameObject* tablet = canvas4x3.Get();
    platform::GameObject* normal = defaultCanvas.Get();
    // Both parts are whole, so exact comparison works; 767 x 1023 passes too, since 4 x 0.74976
    // rounds to 3.00.
    if (ratio_.x == 3 && ratio_.y == 4) {
        if (tablet) tablet->SetActive(true);
        if (normal) normal->SetActive(false);
    } else {
        if (tablet) tablet->SetActive(false);
        if (normal) normal->SetActive(true);
    }
}

}  // namespace game::screenshape
