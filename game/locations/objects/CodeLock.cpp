/*
 * Runs a keypad lock: key presses build entry_, which Accept compares with code, and a match
 * switches scene objects and disables the keys. Start numbers the keys and wires their clicks to
 * Press, which sends each one to Back, Accept or Append. Unlocked blocks all further input once it
 * is set.
 */
#include "game/locations/objects/CodeLock.h"

#include "platform/ui/widgets/Text.h"

namespace game {

// The label is both the key's caption and the text it types. Positions count from 1, so position
// 10 types "0".
std::string CodeLock::KeyLabel(std::size_t position) {
    if (position >= 1 && position <= 9) return std::to_string(position);
    switch (position) {
    case 10: return "0";
    case 11: return "_";
    case 12: return "#";
    case kBackKey: return "Back";
    case kAcceptKey: return "Accept";
    default: return std::to_string(position);
    }
}

void CodeLock::Start() {
    Unlocked = false;
    if (platform::InputField* field = display.Get()) {
        // The field only displays; the entry is changed through the keys.
        field->SetInteractable(false);
        field->characterLimit = static_cast<int>(code.size());
    }
    Back();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        platform::Button* key = keys[i].Get();
        if (!key) continue;
        // The place in the list decides what a key does: keys[9] is position 10. An empty slot is
        // skipped but keeps its number, so the keys after it do not shift.
        const std::size_t position = i + 1;
        if (auto* label = key->GetGameObject().GetComponentInChildren<platform::Text>()) label->SetText(KeyLabel(position));
        // The button may outlive the lock, so the listener holds it weakly and a late click does
        // nothing.
        key->onClick.AddListener(std::function<void()>([lock = platform::WeakRef<CodeLock>(this), position] {
            if (CodeLock* live = lock.Get()) live->Press(position);
        }));
    }
    if (platform::Button* close = closeButton.Get())
        close->onClick.AddListener(std::function<void()>([lock = platform::WeakRef<CodeLock>(this)] {
            if (CodeLock* live = lock.Get()) live->Close();
        }));
}

// Only hides the object: the entry and the unlocked state stay as they are.
void CodeLock::Close() { GetGameObject().SetActive(false); }

void CodeLock::Press(std::size_t position) {
    // The keys are switched off on success; a press that still arrives does nothing.
    if (Unlocked) return;
    if (position == kBackKey)
        Back();
    else if (position == kAcceptKey)
        Accept();
    else
        Append(KeyLabel(position));
}

void CodeLock::Append(const std::string& text) {
    // A full entry ignores further keys: with a code of four characters the fifth press is
    // dropped.
    if (Unlocked || entry_.size() >= code.size()) return;
    entry_ += text;
    // A multi-character key never carries the entry past the code's length.
    if (entry_.size() > code.size()) entry_.resize(code.size());
    ShowEntry();
}

void CodeLock::Accept() {
    if (Unlocked) return;
    // A short entry needs no check of its own, as it simply differs from the code. The entry is
    // emptied before the message because the message is shown in the field's placeholder.
    if (entry_ != code) {
        entry_.clear();
        ShowEntry();
        ShowMessage(errorMessage, errorColor);
        return;
    }
    for (const auto& shown : showOnSuccess)
        if (platform::GameObject* object = shown.Get()) object->SetActive(true);
    for (const auto& hidden : hideOnSuccess)
        if (platform::GameObject* object = hidden.Get()) object->SetActive(false);
    for (const auto& key : keys)
        if (platform::Button* button = key.Get()) button->SetInteractable(false);
    Unlocked = true;
    entry_.clear();
    ShowEntry();
    ShowMessage(acceptedMessage, acceptedColor);
}

void CodeLock::Back() {
    entry_.clear();
    ShowEntry();
    ShowMessage(prompt, promptColor);
}

void CodeLock::ShowEntry() {
    // Set without notifying, so the field's change listeners do not take this for typing.
    if (platform::InputField* field = display.Get()) field->SetTextWithoutNotify(entry_);
}

void CodeLock::ShowMessage(const std::string& text, platform::Color color) {
    // Remembered even when there is no display or its placeholder is not a Text.
    message_ = text;
    messageColor_ = color;
    platform::InputField* field = display.Get();
    if (!field) return;
    if (auto* placeholder = dynamic_cast<platform::Text*>(field->placeholder.Get())) {
        placeholder->SetText(text);
        placeholder->SetColor(color);
    }
}

} // namespace game
