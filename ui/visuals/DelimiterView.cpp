/*
 * Labels a value range with evenly spaced parts. Each setter checks its value, stores it and calls
 * Rebuild, which moves the shown parts to a free list and takes them back from there before it
 * makes new copies of the template.
 */
#include "ui/visuals/DelimiterView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Numeric.h"
#include "platform/runtime/Text.h"
#include "platform/ui/widgets/Text.h"

namespace game::visuals {

DelimiterPartView& DelimiterPartView::SetText(const std::string& text) {
    if (platform::Text* target = label.Get()) target->SetText(text);
    return *this;
}

DelimiterView& DelimiterView::SetMaxValue(float value) {
    if (platform::Approximately(value, maxValue)) return *this;
    // The range must stay ordered after each single call: to go from 0..10 to 20..30, set the
    // maximum first, as a minimum of 20 would throw against a maximum of 10.
    if (value < minValue) throw platform::ArgumentError("Max Value Can not be less Min Value");
    maxValue = value;
    Rebuild();
    return *this;
}

DelimiterView& DelimiterView::SetMinValue(float value) {
    if (platform::Approximately(value, minValue)) return *this;
    if (maxValue < value) throw platform::ArgumentError("Min Value Can not be more Max Value");
    minValue = value;
    Rebuild();
    return *this;
}

DelimiterView& DelimiterView::SetDelimitersCount(int count) {
    if (count <= 0) throw platform::ArgumentError("Delimeters count can not be less zero");
    delimitersCount = count;
    Rebuild();
    return *this;
}

DelimiterPartView* DelimiterView::TakePart() {
    while (!freeParts_.empty()) {
        DelimiterPartView* part = freeParts_.back().Get();
        freeParts_.pop_back();
        // A pooled part may have been destroyed meanwhile; its empty entry is dropped and the next
        // one tried.
        if (part) return part;
    }
    DelimiterPartView* original = partTemplate.Get();
    if (!original) return nullptr;
    return &platform::Instantiate(*original, &GetGameObject().GetTransform());
}

void DelimiterView::Rebuild() {
    for (const auto& slot : shownParts_)
        if (DelimiterPartView* part = slot.Get()) {
            part->GetGameObject().SetActive(false);
            freeParts_.push_back(slot);
        }
    shownParts_.clear();
    if (DelimiterPartView* label = minLabel.Get()) label->SetText(platform::FloatToDisplay(minValue));
    if (delimitersCount <= 0) return;
    const float step = (maxValue - minValue) / static_cast<float>(delimitersCount);
    // The count starts at 1 because the minimum has its own label: 0 to 100 with 4 delimiters
    // gives 25, 50, 75, 100.
    for (int i = 1; i <= delimitersCount; ++i) {
        DelimiterPartView* part = TakePart();
        // Without a template no further part can be made, so the remaining labels are left out.
        if (!part) break;
        part->SetText(platform::FloatToDisplay(minValue + step * static_cast<float>(i)));
        part->GetGameObject().SetActive(true);
        shownParts_.emplace_back(part);
    }
}

}  // namespace game::visuals
