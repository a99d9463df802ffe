/*
 * Checks a typed name at the end of an edit, then either passes it to the name component or writes
 * the refusal into the field. Names come back through the component's change notice, connected
 * while the view is enabled.
 */
#include "screens/profile/PlayerNameInputView.h"

#include "platform/runtime/Unicode.h"
#include "platform/ui/widgets/InputField.h"
#include "services/device/PlayerNameComponent.h"

namespace ui {

namespace {

// Works on bytes: a space byte never occurs inside a multi-byte UTF-8 sequence, so no character is
// split.
std::string WithoutSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

}  // namespace

// Length is tested first and without spaces: thirteen letters with a space among them give
// kTooLong, while "AB CD" counts as four and then fails on its space.
std::string PlayerNameInputView::Refusal(const std::string& text) {
    // Counted in characters, so a name in any script gets the same twelve.
    if (platform::DecodeUtf8(WithoutSpaces(text)).size() > kMaxLength) return kTooLong;
    for (char32_t c : platform::DecodeUtf8(text))
        if (!platform::IsLetterOrDigit(c)) return kNotLettersOrDigits;
    return {};
}

void PlayerNameInputView::SubmitName(const std::string& text) {
    const std::string refusal = Refusal(text);
    if (!refusal.empty()) {
        // The refusal replaces the typed text. Both refusals are over the limit themselves (15 and
        // 16 characters without spaces), so ending an edit on one is refused again and never
        // stored as a name.
        Show(refusal);
        return;
    }
    if (auto* own = component.Get()) own->ChangeName(WithoutSpaces(text));
}

void PlayerNameInputView::OnEndEdit(std::string text) { SubmitName(text); }

void PlayerNameInputView::Show(const std::string& text) {
    // Without notifying, so showing a text is never taken for an edit.
    if (auto* field = inputField.Get()) field->SetTextWithoutNotify(text);
}

void PlayerNameInputView::Awake() { Show(services::PlayerNameComponent::GetDisplayName()); }

void PlayerNameInputView::OnEnable() {
    if (auto* own = component.Get())
        nameChanged_ = own->AddOnNameChanged([this](const std::string& name) { Show(name); });
    if (auto* field = inputField.Get()) field->onEndEdit.AddListener({this, &PlayerNameInputView::OnEndEdit});
}

void PlayerNameInputView::OnDisable() {
    nameChanged_.Disconnect();
    if (auto* field = inputField.Get()) field->onEndEdit.RemoveListener({this, &PlayerNameInputView::OnEndEdit});
}

} // namespace ui
