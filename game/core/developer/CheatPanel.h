#pragma once
// One row of the developer canvas's cheats: a label showing its kind, a text
// input whose every edit is kept as the row's value text, and a button that
// runs the kind's cheat (CheatType).
//
// Experience, Reanimator and Gold read their text as a 32-bit integer (a text
// that is not one throws FormatError, one out of range OverflowError, which
// the UI logs) and add it through the game manager's experience or currency
// controller, the currencies with the source "Cheat"; what those controllers
// refuse (zero, negative) changes nothing. LvlUP raises the level by one with
// its events. None throws ArgumentError, Location NotImplementedError with the
// value text. AddBattlePassLevel and AddBattlePassExperience hand their
// number to the registered battle pass (logging when there is none). The
// offer kinds ask the registered offers controller (IOfferDebugHooks): show
// or reload the offer whose id is the value text (an integer), reset every
// offer, show any available one; a shown offer hides the panel's root object,
// a refusal shows the error label. Without a controller they log and show the
// error label. Mail and the last two battle-pass kinds do nothing.

#include <string>

#include "game/core/developer/CheatType.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

namespace game {

class CheatPanel : public platform::Behaviour {
    HF_TYPE_BODY(CheatPanel)
public:
    static constexpr const char* kSource = "Cheat";
    static constexpr const char* kTag = "[Cheat] ";

    CheatType type = CheatType::None;
    platform::WeakRef<platform::InputField> input;
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Text> label;

    const std::string& ValueText() const { return valueText_; }
    // The button's action.
    void Execute();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChanged(std::string text);
    void RunOfferCheat(const std::string& name);
    std::string InputText() const;

    std::string valueText_;
};
HF_TYPE(CheatPanel, "Developer.CheatPanel", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CheatPanel, type, input, button, label)

// The text as a 32-bit integer: FormatError for a text that is no whole
// number, OverflowError for one outside the 32-bit range.
std::int32_t ParseCheatNumber(const std::string& text);

} // namespace game
