/*
 * Lets the player pick a whole number and passes it to a yes or no callback. The field's text
 * holds the current value; typing, axis steps and both answers clamp it through ClampInput.
 * ShowDialog stores the bounds before writing the first text, because the change listener added in
 * OnShow validates against them.
 */
#include "screens/inventory/dialogs/IntValDialog.h"

#include <algorithm>
#include <cmath>

#include "game/items/InventoryItemBase.h"
#include "platform/input/Input.h"
#include "platform/ui/widgets/InputField.h"
#include "screens/inventory/dialogs/AmountFieldControls.h"
#include "screens/inventory/slots/AmountText.h"
#include "screens/inventory/dialogs/ConfirmationDialog.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

void IntValDialog::ShowDialog(platform::Transform* caller, const std::string& title, const std::string& description,
                              std::int32_t min, std::int32_t max, Callback yes, Callback no) {
    SetEnabled(false);
    yesCallback_ = std::move(yes);
    noCallback_ = std::move(no);
    if (windows::UIWindow* own = Window()) own->Show();
    minValue_ = min;
    maxValue_ = max;
    SetLabel(titleText.Get(), title);
    SetLabel(descriptionText.Get(), description);
    // Half the maximum, rounded up: 7 gives 4 and 1 gives 1. The cast to an integer keeps decimals
    // out of the text, which to_string would add for a double.
    if (platform::InputField* field = inputField.Get())
        field->SetText(std::to_string(static_cast<std::int64_t>(std::ceil(max * 0.5))));
    // Hands over the same bounds, and Set clamps the controls' field at once. The bar is painted
    // afterwards so that it shows the clamped value.
    if (AmountFieldControls* controls = amountControls.Get()) controls->Set(min, max);
    valueBar.Repaint(static_cast<float>(CurrentValue()), static_cast<float>(maxValue_));
    NotifyDialogShown(caller);
}

void IntValDialog::ShowDialog(platform::Transform* caller, const std::string& title, const std::string& description,
                              std::int32_t min, std::int32_t max, InventoryItemBase* item, Callback yes, Callback no) {
    // The qualified name bypasses virtual dispatch, so a subclass's override of the plain form
    // does not run from here.
    IntValDialog::ShowDialog(caller, FormatWithItem(title, item), FormatWithItem(description, item), min, max,
                             std::move(yes), std::move(no));
    itemName_ = item ? item->ItemName() : std::string();
}

std::optional<std::int32_t> IntValDialog::Parsed() const {
    const platform::InputField* field = inputField.Get();
    return field ? ParseAmount(field->GetText()) : std::nullopt;
}

std::int32_t IntValDialog::CurrentValue() const { return Parsed().value_or(minValue_); }

bool IntValDialog::ClampInput(std::int32_t min, std::int32_t max) {
    const std::optional<std::int32_t> value = Parsed();
    if (!value) return false;
    const std::int32_t clamped = std::max(min, std::min(*value, max));
    platform::InputField* field = inputField.Get();
    // Also rewrites an in-range number that is spelled differently from its plain decimal form.
    // Writing without notification keeps ValueChanged from being triggered by its own correction.
    if (field && (clamped != *value || field->GetText() != std::to_string(clamped)))
        field->SetTextWithoutNotify(std::to_string(clamped));
    return true;
}

void IntValDialog::ValueChanged(std::string) { Validate(); }

void IntValDialog::Validate() { ClampInput(minValue_, maxValue_); }

void IntValDialog::Step(std::int32_t add) {
    platform::InputField* field = inputField.Get();
    if (!field) return;
    // A field without a number starts from the minimum, so with a minimum of 1 a step of +1 gives
    // 2.
    if (!Parsed()) field->SetTextWithoutNotify(std::to_string(minValue_));
    // Widened to 64 bits so a step past the int32 limit cannot overflow; the oversized text is
    // then parsed to the nearer bound and clamped.
    const std::int64_t next = std::int64_t{CurrentValue()} + add;
    field->SetTextWithoutNotify(std::to_string(next));
    Validate();
    valueBar.Repaint(static_cast<float>(CurrentValue()), static_cast<float>(maxValue_));
}

void IntValDialog::OnShow() {
    if (platform::InputField* field = inputField.Get())
        field->onValueChanged.AddListener(platform::SceneEvent<std::string>::Listener(this, &IntValDialog::ValueChanged));
}

void IntValDialog::OnHide() {
    if (platform::InputField* field = inputField.Get())
        field->onValueChanged.RemoveListener(platform::SceneEvent<std::string>::Listener(this, &IntValDialog::ValueChanged));
}

void IntValDialog::Update() {
    if (axisName.empty()) return;
    const float axis = platform::Input::GetAxisRaw(axisName);
    // Steps once per push: readings of -1, -1, 0, -1 over four frames step down on the first and
    // the last. The axis must return to exactly 0 before it can step again.
    if (axis != 0 && !axisHeld_) {
        Step(axis < 0 ? -1 : 1);
        axisHeld_ = true;
    } else if (axis == 0) {
        axisHeld_ = false;
    }
}

void IntValDialog::OnYesButtonClicked() {
    // Without a number the dialog stays open and keeps both callbacks, so the player can correct
    // the field.
    if (!IsVisible() || !ClampInput(minValue_, maxValue_)) return;
    SetEnabled(true);
    valueBar.PlayActivationSound();
    Callback answer = yesCallback_;
    if (answer) answer(CurrentValue());
    if (windows::UIWindow* own = Window()) own->Hide();
}

void IntValDialog::OnNoButtonClicked() {
    if (!IsVisible()) return;
    SetEnabled(true);
    // With bounds 1 to 20, a field holding 35 reports 20, and an empty one reports -1.
    const std::int32_t value = ClampInput(minValue_, maxValue_) ? CurrentValue() : -1;
    // Copied so that the running function stays alive if the callback replaces the stored one.
    Callback answer = noCallback_;
    if (answer) answer(value);
    if (windows::UIWindow* own = Window()) own->Hide();
}

}  // namespace game::inventory
