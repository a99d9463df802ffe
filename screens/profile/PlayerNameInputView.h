#pragma once
// The field where the player types a name of their own. A name of 1 to 12
// letters or digits (any script) is kept; a longer one shows "MAX 12
// CHARACTERS" and one with anything else (a space too) shows "LETTERS AND
// DIGITS" in the field, and nothing is stored. The field shows the display
// name when the view wakes and after every change of it.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class InputField;
}
namespace services {
class PlayerNameComponent;
}

namespace ui {

class PlayerNameInputView : public platform::Behaviour {
    HF_TYPE_BODY(PlayerNameInputView)
public:
    static constexpr const char* kTooLong = "MAX 12 CHARACTERS";
    static constexpr const char* kNotLettersOrDigits = "LETTERS AND DIGITS";
    static constexpr std::size_t kMaxLength = 12;

    platform::WeakRef<services::PlayerNameComponent> component;
    platform::WeakRef<platform::InputField> inputField;

    // The end of an edit of the field.
    void SubmitName(const std::string& text);
    // Empty when the name is taken, else the refusal shown.
    static std::string Refusal(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEndEdit(std::string text);
    void Show(const std::string& text);
    platform::Connection nameChanged_;
};

HF_TYPE(PlayerNameInputView, "Scripts.Services.PlayerNameInputView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PlayerNameInputView, component, inputField)

} // namespace ui
