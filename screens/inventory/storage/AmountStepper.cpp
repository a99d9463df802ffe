/*
 * Holds an amount between two bounds and mirrors it into the texts and the input field. Set,
 * Minus, Plus and EndEdit each keep the value inside the bounds and then call Refresh, which
 * writes the widgets from the stored numbers. The click and end-edit listeners are attached in
 * OnEnable and taken off in OnDisable.
 */
#include "screens/inventory/storage/AmountStepper.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {

void AmountStepper::Set(std::uint32_t min, std::uint32_t max, std::uint32_t value) {
    min_ = min;
    // A maximum below the minimum is raised to it, so the clamp gets ordered bounds and the
    // subtraction in Refresh cannot wrap: Set(5, 3, 9) gives 5 for all three.
    max_ = std::max(min, max);
    value_ = std::clamp(value, min_, max_);
    Refresh();
}

void AmountStepper::Minus() {
    if (value_ != min_) --value_;
    Refresh();
}

void AmountStepper::Plus() {
    if (value_ < max_) ++value_;
    Refresh();
}

std::int64_t AmountStepper::ParseTyped(const std::string& text) {
    std::int64_t parsed = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a leading minus but no plus, so one plus is skipped: "+7" reads as 7.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, parsed);
    // The whole text must be digits, so "12a" gives 0. An overflowing number passes this test,
    // because from_chars still moves past all its digits.
    if (first == last || end != last) return 0;
    // Digits past even 64 bits are still a number far past the 16-bit range.
    if (error == std::errc::result_out_of_range)
        return *first == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    if (error != std::errc()) return 0;
    return parsed;
}

void AmountStepper::EndEdit(std::string text) {
    const std::int64_t typed = ParseTyped(text);
    // The clamp runs in signed 64 bits before the cast, so -5 over a minimum of 0 gives 0 and not
    // a huge unsigned value.
    value_ = static_cast<std::uint32_t>(std::clamp<std::int64_t>(typed, min_, max_));
    Refresh();
}

void AmountStepper::Refresh() {
    if (platform::Text* text = remainingText.Get()) text->SetText(std::to_string(max_ - value_));
    if (platform::Text* text = valueText.Get()) text->SetText(std::to_string(value_));
    if (platform::InputField* field = inputField.Get()) field->SetTextWithoutNotify(std::to_string(value_));
}

void AmountStepper::OnEnable() {
    if (platform::Button* button = minusButton.Get()) button->onClick.AddListener({this, &AmountStepper::Minus});
    if (platform::Button* button = plusButton.Get()) button->onClick.AddListener({this, &AmountStepper::Plus});
    if (platform::InputField* field = inputField.Get()) field->onEndEdit.AddListener({this, &AmountStepper::EndEdit});
    Refresh();
}

void AmountStepper::OnDisable() {
    if (platform::Button* button = minusButton.Get()) button->onClick.RemoveListener({this, &AmountStepper::Minus});
    if (platform::Button* button = plusButton.Get()) button->onClick.RemoveListener({this, &AmountStepper::Plus});
    if (platform::InputField* field = inputField.Get())
        field->onEndEdit.RemoveListener({this, &AmountStepper::EndEdit});
}

}  // namespace game::inventory
