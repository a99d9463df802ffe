#pragma once
// A row of value labels between a minimum and a maximum: the minimum label,
// then one label for each of the delimiters at equal steps up to the maximum.
// Labels taken off the row are kept hidden for the next rebuild.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Text;
}

namespace game::visuals {

class DelimiterPartView : public platform::Behaviour {
    HF_TYPE_BODY(DelimiterPartView)
public:
    DelimiterPartView& SetText(const std::string& text);

    platform::WeakRef<platform::Text> label;
};
HF_TYPE(DelimiterPartView, "Tessary.UI.DelimiterPartView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DelimiterPartView, label)

class DelimiterView : public platform::Behaviour {
    HF_TYPE_BODY(DelimiterView)
public:
    // Each setter throws ArgumentError and keeps the values and labels as they
    // were when it refuses; a value approximately equal to the one held
    // changes nothing.
    DelimiterView& SetMaxValue(float value);
    DelimiterView& SetMinValue(float value);
    // Refuses 0 as well.
    DelimiterView& SetDelimitersCount(int count);
    void Rebuild();

    void Awake() override { Rebuild(); }

    float MaxValue() const { return maxValue; }
    float MinValue() const { return minValue; }
    int DelimitersCount() const { return delimitersCount; }
    const std::vector<platform::WeakRef<DelimiterPartView>>& ShownParts() const { return shownParts_; }

    platform::WeakRef<DelimiterPartView> minLabel;
    platform::WeakRef<DelimiterPartView> partTemplate;
    float maxValue = 1;
    float minValue = 0;
    int delimitersCount = 1;

private:
    DelimiterPartView* TakePart();

    std::vector<platform::WeakRef<DelimiterPartView>> freeParts_;
    std::vector<platform::WeakRef<DelimiterPartView>> shownParts_;
};
HF_TYPE(DelimiterView, "Tessary.UI.DelimiterView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DelimiterView, minLabel, partTemplate, maxValue, minValue, delimitersCount)

}  // namespace game::visuals
