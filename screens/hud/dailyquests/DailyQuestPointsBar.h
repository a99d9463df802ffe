#pragma once
// The points bar under the reward marks. The marks are spread evenly along
// the slider, the last at its right end; the fill runs piecewise, each
// segment between two marks taking the same length whatever points it spans.
// Two marks of equal points make the bar step at that mark instead of
// dividing by a zero span.

#include <cstdint>
#include <vector>

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Slider.h"

namespace game::hud {

class DailyQuestPointsBar : public framework::UIPanel {
    HF_TYPE_BODY(DailyQuestPointsBar)
public:
    platform::WeakRef<platform::Slider> slider;
    platform::WeakRef<platform::RectTransform> marksHolder;
    float fillDuration = 1;

    void SetMarks(const std::vector<platform::RectTransform*>& marks);
    // required: 0 then each mark's points, in bar order (at least two entries).
    void SetProgress(const std::vector<std::int32_t>& required, std::int32_t points);
    // Where SetProgress sends the slider, 0 to 1.
    static float FillOf(const std::vector<std::int32_t>& required, std::int32_t points);
    float TargetValue() const { return target_; }

private:
    float target_ = 0;
};
HF_TYPE(DailyQuestPointsBar, "Survival.UI.DailyQuests.DailyQuestPointsBar", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(DailyQuestPointsBar, framework::UIPanel, slider, marksHolder, fillDuration)

}  // namespace game::hud
