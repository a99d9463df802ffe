/*
 * Keeps a developer's typed number in PrefsStore, under a key derived from the object's name.
 * Awake fills the first input from the store, and Apply writes it back once the texts have parsed.
 */
#include "game/core/developer/DebugNumberInput.h"

#include "game/core/developer/CheatPanel.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/InputField.h"

namespace game {

// Objects with the same name share one stored text, and renaming an object detaches it from its
// old one.
std::string DebugNumberInput::Key() const { return kKeyPrefix + GetGameObject().Name(); }

void DebugNumberInput::Awake() {
    if (platform::InputField* field = first.Get()) field->SetText(PrefsStore::GetString(Key()));
}

void DebugNumberInput::Apply() {
    platform::InputField* field = first.Get();
    if (!field || field->GetText().empty()) return;
    // The parsed value is dropped: the call is there to throw on a bad text before anything is
    // stored.
    ParseCheatNumber(field->GetText());
    if (platform::InputField* other = second.Get()) ParseCheatNumber(other->GetText());
    PrefsStore::SetString(Key(), field->GetText());
}

void DebugNumberInput::RegisterMessages() {
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<DebugNumberInput>(), "Apply").empty())
        platform::ComponentRegistry::RegisterMessage<DebugNumberInput>("Apply", &DebugNumberInput::Apply);
}

} // namespace game
