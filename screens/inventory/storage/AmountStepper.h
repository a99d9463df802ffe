#pragma once
// The picker's amount: minus and plus buttons by one, a field to type it, and
// texts for the value and for what remains up to the maximum. A typed amount
// is read as a 16-bit number: text that is no number gives the minimum, and
// a number past the 16-bit range counts as the nearer bound of the stepper
// (so 99999 gives the maximum, as 999 does over a maximum of 12).

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class InputField;
class Text;
}

namespace game::inventory {

class AmountStepper : public platform::Behaviour {
    HF_TYPE_BODY(AmountStepper)
public:
    platform::WeakRef<platform::Button> minusButton;
    platform::WeakRef<platform::Button> plusButton;
    platform::WeakRef<platform::InputField> inputField;
    platform::WeakRef<platform::Text> remainingText;
    platform::WeakRef<platform::Text> valueText;

    std::uint32_t Min() const { return min_; }
    std::uint32_t Max() const { return max_; }
    std::uint32_t Value() const { return value_; }
    // The value is clamped into [min, max].
    void Set(std::uint32_t min, std::uint32_t max, std::uint32_t value);

    void Minus();
    void Plus();
    void EndEdit(std::string text);
    // The typed text as the stepper reads it, before clamping.
    static std::int64_t ParseTyped(const std::string& text);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::uint32_t min_ = 0;
    std::uint32_t max_ = 0;
    std::uint32_t value_ = 0;
};
HF_TYPE(AmountStepper, "Survival.Inventory.UI.AmountStepper", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(AmountStepper, minusButton, plusButton, inputField, remainingText, valueText)

}  // namespace game::inventory
