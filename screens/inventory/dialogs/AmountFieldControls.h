#pragma once
// Minus and plus buttons beside a number field: a step of 1, or 10 while left
// shift is held, and every value clamped into [min, max]. A field that holds no
// number counts as min; a number past the int32 range as the nearer bound.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class InputField;
}

namespace game::inventory {

class AmountFieldControls : public platform::Behaviour {
    HF_TYPE_BODY(AmountFieldControls)
public:
    std::int32_t min = 1;
    std::int32_t max = 999;
    platform::WeakRef<platform::Button> minusButton;
    platform::WeakRef<platform::Button> plusButton;
    platform::WeakRef<platform::InputField> inputField;

    void Awake() override;
    void Set(std::int32_t minimum, std::int32_t maximum);
    std::int32_t GetValue() const;
    void Validate();
    void Minus();
    void Plus();

private:
    void Add(std::int64_t amount);
};
HF_TYPE(AmountFieldControls, "Tessary.Inventory.UI.AmountFieldControls", HF_BASES(platform::Behaviour))
HF_RECORD(AmountFieldControls, min, max, minusButton, plusButton, inputField)

}  // namespace game::inventory
