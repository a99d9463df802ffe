#pragma once
// The noise bar of a raid location's HUD: a vertical slider with one skull
// marker per wave threshold, laid on a bent line beside it (0 at the bottom,
// the strongest bend at 50). The bar shows only while it moves: ShowNoise
// glides it to the new level in 20 steps of 0.1 s and hides it a second
// after. A marker shows once the bar reaches its threshold.
//
// ShowNoise runs on the routine owner handed in (the noise controller), so
// it ends with the location; it waits while no location HUD exists.

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"

namespace game {

class NoiseBarView : public platform::Behaviour {
    HF_TYPE_BODY(NoiseBarView)
public:
    static constexpr int kSteps = 20;
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kHideAfterSeconds = 1.0f;

    // Scene settings.
    platform::WeakRef<platform::Slider> slider;
    platform::WeakRef<platform::Transform> markerParent;
    platform::WeakRef<platform::Image> markerTemplate;
    float barLength = 320;
    float curveWidth = 80;
    float markerScaleStep = 1;

    void SetupMarkers(const std::vector<std::int32_t>& skullsPosList);
    void UpdateMarkers(float value);
    platform::Routine ShowNoise(std::int32_t noiseLevel);
    // Shows or hides the slider's object.
    void SetBarShown(bool shown);

    const std::vector<std::int32_t>& Thresholds() const { return thresholds_; }
    const std::vector<platform::WeakRef<platform::Image>>& Markers() const { return markers_; }

private:
    std::vector<std::int32_t> thresholds_;
    std::vector<platform::WeakRef<platform::Image>> markers_;
};
HF_TYPE(NoiseBarView, "Noise.NoiseBarView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(NoiseBarView, slider, markerParent, markerTemplate, barLength, curveWidth, markerScaleStep)

} // namespace game
