/*
 * Places the skull markers along the bar and moves bar and markers together. SetupMarkers fills
 * thresholds_ and markers_ in the same order, and UpdateMarkers pairs them by index. Bar values
 * run from 0 to 1, while thresholds and noise levels are percent.
 */
#include "game/locations/noise/NoiseBarView.h"

#include <cmath>

#include "game/locations/hud/LocationSceneController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"

namespace game {

void NoiseBarView::SetupMarkers(const std::vector<std::int32_t>& skullsPosList) {
    thresholds_ = skullsPosList;
    markers_.clear();
    platform::Image* original = markerTemplate.Get();
    // Without a template markers_ stays empty, so UpdateMarkers has nothing to switch and the
    // slider still moves.
    if (!original) return;
    for (const std::int32_t t : thresholds_) {
        const float at = static_cast<float>(t) / 100.0f;
        const float along = barLength * at - barLength / 2;
        // With the default sizes, 25 lies at side -40, 50 at -80 and 100 at -40: both formulas
        // meet at the middle, and the upper half comes back half as steeply.
        const float side = along < 0 ? -2 * curveWidth * at : curveWidth * at - 1.5f * curveWidth;
        platform::Image& marker = platform::Instantiate(*original, markerParent.Get());
        marker.GetTransform().SetLocalPosition({side, along, 0});
        const float scale = markerScaleStep * at + 1;
        marker.GetTransform().SetLocalScale({scale, scale, 0});
        marker.GetGameObject().SetActive(false);
        markers_.emplace_back(&marker);
    }
}

void NoiseBarView::UpdateMarkers(float value) {
    // The small subtraction keeps float noise from lifting a whole percent to the next one:
    // 30.00001 counts as 30, while 25.1 counts as 26.
    const auto reached = static_cast<std::int32_t>(std::ceil(value * 100.0f - 1e-4f));
    for (std::size_t i = 0; i < markers_.size(); ++i)
        if (platform::Image* marker = markers_[i].Get()) marker->GetGameObject().SetActive(reached >= thresholds_[i]);
}

void NoiseBarView::SetBarShown(bool shown) {
    if (platform::Slider* bar = slider.Get()) bar->GetGameObject().SetActive(shown);
}

platform::Routine NoiseBarView::ShowNoise(std::int32_t noiseLevel) {
    // The routine's owner is another object, so the view can go during a wait; it is checked again
    // after each one.
    const platform::WeakRef<NoiseBarView> self(this);
    while (!LocationSceneController::Instance()) {
        co_await platform::WaitSeconds(kStepSeconds);
        if (!self.Get()) co_return;
    }
    platform::Slider* bar = slider.Get();
    if (!bar) co_return;
    const platform::WeakRef<platform::Slider> barRef(bar);
    const float from = bar->Value();
    const float to = static_cast<float>(noiseLevel) / 100.0f;
    // The glide starts where the slider stands: from 0.2 to 0.6 each step moves 0.02.
    const float step = std::fabs(to - from) / kSteps;
    SetBarShown(true);
    for (int i = 1; i <= kSteps; ++i) {
        // The last step lands on the target exactly, whatever the rounding.
        const float moved = step * static_cast<float>(i);
        const float value = i == kSteps ? to : (to >= from ? std::fmin(from + moved, to) : std::fmax(from - moved, to));
        UpdateMarkers(value);
        barRef.Get()->SetValue(value);
        co_await platform::WaitSeconds(kStepSeconds);
        if (!self.Get() || !barRef.Get()) co_return;
    }
    co_await platform::WaitSeconds(kHideAfterSeconds);
    if (self.Get()) SetBarShown(false);
}

} // namespace game
