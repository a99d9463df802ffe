#pragma once
// The on-screen keypad of a code-locked door: a display field and its keys.
// The player types digits and symbols; Accept compares the entry with the
// code. The right code switches one set of objects on and another off, locks
// every key, shows the accepted message and raises Unlocked; a wrong one
// clears the entry and shows the error, with no limit on tries. The keypad
// opens nothing itself: its door sets the code and polls Unlocked.
//
// Keys by position: 1-9 the digits, 10 "0", 11 "_", 12 "#", 13 Back (clears
// the whole entry), 14 Accept; any further key types its position number.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"

namespace game {

class CodeLock : public platform::Behaviour {
    HF_TYPE_BODY(CodeLock)
public:
    static constexpr std::size_t kBackKey = 13;
    static constexpr std::size_t kAcceptKey = 14;

    bool Unlocked = false;
    platform::WeakRef<platform::InputField> display;
    std::string code = "907718";
    std::vector<platform::WeakRef<platform::GameObject>> showOnSuccess;
    std::vector<platform::WeakRef<platform::GameObject>> hideOnSuccess;
    std::string errorMessage = "ERROR";
    platform::Color errorColor{1, 0, 0, 1};
    std::string acceptedMessage = "PASSWORD ACCEPTED";
    platform::Color acceptedColor{0, 1, 0, 1};
    std::string prompt = "Enter the code:";
    platform::Color promptColor{0, 0, 0, 1};
    std::vector<platform::WeakRef<platform::Button>> keys;
    // Hides the keypad's window unsolved; its door then removes the window.
    platform::WeakRef<platform::Button> closeButton;

    // The label and action of the key at a 1-based position.
    static std::string KeyLabel(std::size_t position);

    // Appends when the entry is still shorter than the code.
    void Append(const std::string& text);
    void Accept();
    // Clears the whole entry and shows the prompt.
    void Back();
    // The key at a 1-based position, as a click on it does; nothing once unlocked.
    void Press(std::size_t position);
    // The close button: the keypad's object is its window, and it hides.
    void Close();

    const std::string& Entry() const { return entry_; }
    // The placeholder's text and colour, as shown.
    const std::string& Message() const { return message_; }
    platform::Color MessageColor() const { return messageColor_; }

protected:
    void Start() override;

private:
    void ShowMessage(const std::string& text, platform::Color color);
    void ShowEntry();

    std::string entry_;
    std::string message_;
    platform::Color messageColor_;
};
HF_TYPE(CodeLock, "Survival.Interactables.CodeLock", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CodeLock, Unlocked, display, code, showOnSuccess, hideOnSuccess, errorMessage, errorColor, acceptedMessage,
          acceptedColor, prompt, promptColor, keys, closeButton)

} // namespace game
