#pragma once
// A text label that flashes a changed number: in numeric mode a new value
// above the settled one shows in the rise colour, one below in the fall
// colour, and any new text pops the label's scale up to 1 + amplitude and back
// over the pop duration, after which it settles in the normal colour. Outside
// numeric mode texts are set plainly.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {

class AnimatedValueText : public platform::Text {
    HF_TYPE_BODY(AnimatedValueText)
public:
    bool numericMode = true;
    platform::Color normalColor{1, 1, 1, 1};
    platform::Color riseColor{192 / 255.0f, 252 / 255.0f, 172 / 255.0f, 1};
    platform::Color fallColor{250 / 255.0f, 135 / 255.0f, 108 / 255.0f, 1};
    float popDuration = 0.45f;
    float popAmplitude = 0.6f;

    // Shows `value`, coloured and popped as above.
    void SetAnimatedText(const std::string& value);
    bool Popping() const { return popping_; }
    float SettledValue() const { return settled_; }

    void Update() override;

private:
    float settled_ = 0;
    float last_ = 0;
    float popStart_ = 0;
    bool popping_ = false;
};
HF_TYPE(AnimatedValueText, "Survival.Inventory.UI.AnimatedValueText", HF_BASES(platform::Text), .module = "Game")
HF_RECORD_DERIVED(AnimatedValueText, platform::Text, numericMode, normalColor, riseColor, fallColor, popDuration,
                  popAmplitude)

}  // namespace game::inventory
