/*
 * Keeps one process-wide flag and lets a button flip it, then brings the label and the game's
 * language in line with it. The click listener is attached on enable and removed on disable, so
 * repeated showing doesn't stack handlers.
 */
#include "screens/developer/DebugLanguageSwitch.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "ui/settings/LocalizationController.h"

namespace game::developer {

namespace {
bool languageSwitchOn = false;  // a developer setting for the process, as DeveloperMode is
}

bool DebugLanguageSwitch::IsOn() {
    return languageSwitchOn;
}

void DebugLanguageSwitch::SetOn(bool on) {
    languageSwitchOn = on;
}

void DebugLanguageSwitch::Awake() {
    if (!button) button = GetGameObject().GetComponent<platform::Button>();
}

void DebugLanguageSwitch::OnEnable() {
    if (platform::Button* own = button.Get()) own->onClick.AddListener({this, &DebugLanguageSwitch::Press});
    // Another panel may have flipped the shared flag while this one was disabled, so the label is
    // read afresh.
    ShowLabel();
}

void DebugLanguageSwitch::OnDisable() {
    if (platform::Button* own = button.Get()) own->onClick.RemoveListener({this, &DebugLanguageSwitch::Press});
}

void DebugLanguageSwitch::Press() {
    SetOn(!IsOn());
    ShowLabel();
    auto* languages = settings::LocalizationController::Instance();
    // The flag and label have already changed here; only the language change is skipped.
    if (!languages) {
        platform::Log::Warning("[DebugLanguageSwitch] No language controller runs; the language stays", this);
        return;
    }
    languages->ChangeLanguage(IsOn() ? kOnLanguage : kOffLanguage);
}

void DebugLanguageSwitch::ShowLabel() {
    if (platform::Text* text = label.Get()) text->SetText(IsOn() ? kOnLabel : kOffLabel);
}

}  // namespace game::developer
