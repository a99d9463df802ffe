/*
 * Keeps the number in a text field within bounds while two buttons step it. The text is the only
 * store of the value: reads parse it, and steps write it back clamped. Set applies new bounds to
 * the text already there by running Validate.
 */
#include "screens/inventory/dialogs/AmountFieldControls.h"

#include <algorithm>
#include <string>

#include "platform/input/Input.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "screens/inventory/slots/AmountText.h"

namespace game::inventory {

void AmountFieldControls::Awake() {
    if (platform::Button* minus = minusButton.Get())
        minus->onClick.AddListener(platform::SceneEvent<>::Listener(this, &AmountFieldControls::Minus));
    if (platform::Button* plus = plusButton.Get())
        plus->onClick.AddListener(platform::SceneEvent<>::Listener(this, &AmountFieldControls::Plus));
}

void AmountFieldControls::Set(std::int32_t minimum, std::int32_t maximum) {
    min = minimum;
    max = maximum;
    Validate();
}

// The result is not clamped: with max at 999, a typed 5000 comes back as 5000 until Validate runs.
std::int32_t AmountFieldControls::GetValue() const {
    const platform::InputField* field = inputField.Get();
    return (field ? ParseAmount(field->GetText()) : std::nullopt).value_or(min);
}

void AmountFieldControls::Validate() {
    platform::InputField* field = inputField.Get();
    if (!field) return;
    // The outer max makes min win if the bounds ever cross.
    const std::int32_t clamped = std::max(min, std::min(GetValue(), max));
    if (field->GetText() != std::to_string(clamped)) field->SetText(std::to_string(clamped));
}

void AmountFieldControls::Add(std::int64_t amount) {
    platform::InputField* field = inputField.Get();
    if (!field) return;
    // The sum is taken in 64 bits, so stepping near the int32 limits cannot overflow. With bounds
    // 1 to 999, 995 plus 10 gives 999, and 5 minus 10 gives 1.
    const std::int64_t next = std::max<std::int64_t>(min, std::min<std::int64_t>(std::int64_t{GetValue()} + amount, max));
    field->SetText(std::to_string(next));
    Validate();
}

void AmountFieldControls::Minus() { Add(platform::Input::GetKey(platform::KeyCode::LeftShift) ? -10 : -1); }
void AmountFieldControls::Plus() { Add(platform::Input::GetKey(platform::KeyCode::LeftShift) ? 10 : 1); }

}  // namespace game::inventory
