/*
 * Typed characters, Backspace and text set by code each build a whole new string and hand it to
 * Change, which cuts it to the limit, stores it, shows it and then notifies. Update feeds the
 * frame's input in only while the field is focused. Focus comes from a click, a selection or a
 * submit, and ends in DeactivateInputField, where onEndEdit fires.
 */
#include "platform/ui/widgets/InputField.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Unicode.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Text.h"

namespace platform {

namespace {
std::size_t Utf16Units(char32_t c) {
    return c >= 0x10000 ? 2 : 1;
}
}  // namespace

std::string InputField::Limited(std::string_view value) const {
    if (characterLimit <= 0) return std::string(value);
    std::string out;
    std::size_t units = 0;
    for (char32_t c : DecodeUtf8(value)) {
        units += Utf16Units(c);
        // Stops at the first character that does not fit: with a limit of 3, "ab" and then a
        // two-unit character would make 4 units, so "ab" is kept and the rest is dropped.
        if (units > static_cast<std::size_t>(characterLimit)) break;
        AppendUtf8(out, c);
    }
    return out;
}

void InputField::Change(std::string value, bool notify) {
    value = Limited(value);
    // Compared after the cut, so a value that differs only past the limit is no change.
    if (value == text) return;
    text = std::move(value);
    Show();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::SetText(std::string value) {
    Change(std::move(value), true);
}

void InputField::SetTextWithoutNotify(std::string value) {
    Change(std::move(value), false);
}

void InputField::Show() const {
    if (Text* shown = textComponent.Get()) shown->SetText(text);
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

void InputField::Start() {
    Show();
}

void InputField::AppendTyped(std::string_view typed) {
    if (readOnly || typed.empty()) return;
    std::string next = text;
    std::size_t units = Utf16Length(next);
    for (char32_t c : DecodeUtf8(typed)) {
        const bool newline = c == U'\n' && lineType == LineType::MultiLineNewline;
        if (c < 0x20 && !newline) continue;
        if (c == 0x7f) continue;
        // next starts as the existing text, so '-' passes only into an empty field; typing "-5-"
        // there gives "-5".
        if (contentType == ContentType::IntegerNumber && !(c >= U'0' && c <= U'9') && !(c == U'-' && next.empty()))
            continue;
        // Skips rather than stops, so a one-unit character can still fit after a two-unit one was
        // refused.
        if (characterLimit > 0 && units + Utf16Units(c) > static_cast<std::size_t>(characterLimit)) continue;
        units += Utf16Units(c);
        AppendUtf8(next, c);
    }
    Change(std::move(next), true);
}

void InputField::Backspace() {
    if (readOnly || text.empty()) return;
    // Removes a whole code point, which may be several UTF-8 bytes.
    std::u32string points = DecodeUtf8(text);
    points.pop_back();
    Change(EncodeUtf8(points), true);
}

void InputField::Submit() {
    onSubmit.Invoke(text);
    DeactivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    // Cleared on each Update, even without focus, so the flag cannot swallow a later Return.
    const bool returnTaken = std::exchange(returnTaken_, false);
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    AppendTyped(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Return) && !returnTaken && lineType != LineType::MultiLineNewline) Submit();
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not fire
    // onEndEdit twice.
    focused_ = false;
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnSubmit(BaseEventData&) {
    // While editing, the field reads Return itself (a multi-line field takes it as a new line).
    if (focused_) return;
    ActivateInputField();
    // The Return that opened the field does not also end the edit.
    returnTaken_ = true;
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace platform
