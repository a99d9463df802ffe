/*
 * Animates a bar towards a value. SetValue updates the slider and label at once and starts Fill,
 * which awaits Slide for the fill and then for the trailing image. running_ holds the current
 * animation and is replaced with each accepted value.
 */
#include "screens/hud/stats/StatBarView.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Format.h"

namespace game::hud {

float StatBarView::Fraction(float value, float maxValue) { return maxValue > 0 ? value / maxValue : 0.0f; }

void StatBarView::SetValue(float value, float maxValue) {
    if (value == lastValue_ || !GetGameObject().ActiveInHierarchy()) return;
    lastValue_ = value;
    if (platform::Slider* bar = slider.Get()) {
        bar->minValue = 0;
        bar->maxValue = maxValue;
        bar->SetValueWithoutNotify(value);
    }
    // Two running fills would write to the same images, so the old one stops first. The new one
    // continues from the fill amounts it left.
    StopRoutine(running_);
    running_ = {};
    if (platform::Text* label = valueLabel.Get()) {
        // The inner max keeps the upper bound from going below 0, as std::clamp needs ordered
        // bounds. The cast below drops decimals, so 45.7 shows as 45.
        const float shown = std::clamp(value, 0.0f, std::max(maxValue, 0.0f));
        label->SetText(platform::Format("{0}/{1}", static_cast<std::int32_t>(shown), maxValue));
    }
    running_ = StartRoutine(Fill(value, maxValue));
}

platform::Routine StatBarView::Fill(float value, float maxValue) {
    const float fraction = Fraction(value, maxValue);
    co_await Slide(fraction, fill);
    if (trailing.Get()) co_await Slide(fraction, trailing);
    if (platform::Image* image = fill.Get()) image->SetFillAmount(fraction);
    if (platform::Image* image = trailing.Get()) image->SetFillAmount(fraction);
    running_ = {};
}

platform::Routine StatBarView::Slide(float target, platform::WeakRef<platform::Image> image) {
    if (!image.Get()) co_return;
    if (fillDuration <= 0) {
        image.Get()->SetFillAmount(target);
        co_return;
    }
    // Each frame closes a growing share of the gap, so the slide eases in.
    for (float elapsed = 0; fillDuration > elapsed;) {
        // With a duration of 0.1 and frames of 0.025 the shares are 0.25, 0.5, 0.75 and 1, which
        // take a fill from 0 to 1 through 0.25, 0.625 and about 0.906.
        elapsed += platform::Time::deltaTime();
        // Fetched anew after each wait, since the image may be gone by the next frame.
        platform::Image* current = image.Get();
        if (!current) co_return;
        const float step = std::clamp(elapsed / fillDuration, 0.0f, 1.0f);
        current->SetFillAmount(current->FillAmount() + (target - current->FillAmount()) * step);
        co_await platform::NextFrame();
    }
    if (platform::Image* current = image.Get()) current->SetFillAmount(target);
}

} // namespace game::hud
