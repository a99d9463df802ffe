#pragma once
// The developer panel's language switch: each press flips a switch kept for
// the whole run; switching it on shows "Disable" and changes the game to
// English, switching it off shows "Activate" and changes it to Russian,
// through the settings' language controller.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game::developer {

class DebugLanguageSwitch : public platform::Behaviour {
    HF_TYPE_BODY(DebugLanguageSwitch)
public:
    static constexpr const char* kOnLabel = "Disable";
    static constexpr const char* kOffLabel = "Activate";
    static constexpr const char* kOnLanguage = "English";
    static constexpr const char* kOffLanguage = "Русский";

    // The run's switch (off at start), shared by every panel.
    static bool IsOn();
    static void SetOn(bool on);

    void Press();

    platform::WeakRef<platform::Button> button;  // the own object's when unset
    platform::WeakRef<platform::Text> label;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLabel();
};
HF_TYPE(DebugLanguageSwitch, "Developer.DebugLanguageSwitch", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DebugLanguageSwitch, button, label)

}  // namespace game::developer
