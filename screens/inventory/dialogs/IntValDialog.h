#pragma once
// Asks how many: a number field between minValue and maxValue, opened with
// half the maximum (rounded up). Every change of the field is clamped into the
// bounds at once; a field that holds no number (empty, "-", letters, spaces,
// pasted text) counts as empty: yes is refused and no answers -1. A number
// past the int32 range clamps to the nearer bound. An input axis, when named,
// steps the value once per push.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "screens/inventory/dialogs/InventoryUIDialogBase.h"
#include "screens/inventory/stats/ValueBarUI.h"

namespace platform {
class InputField;
}
namespace game {
class InventoryItemBase;
}

namespace game::inventory {

class AmountFieldControls;

class IntValDialog : public InventoryUIDialogBase {
    HF_TYPE_BODY(IntValDialog)
public:
    using Callback = std::function<void(std::int32_t)>;

    std::string axisName;
    platform::WeakRef<platform::InputField> inputField;
    ValueBarUI valueBar;
    platform::WeakRef<AmountFieldControls> amountControls;

    std::int32_t minValue() const { return minValue_; }
    void minValue(std::int32_t value) { minValue_ = value; }
    std::int32_t maxValue() const { return maxValue_; }
    void maxValue(std::int32_t value) { maxValue_ = value; }
    const std::string& ItemName() const { return itemName_; }

    virtual void ShowDialog(platform::Transform* caller, const std::string& title, const std::string& description,
                            std::int32_t min, std::int32_t max, Callback yes, Callback no);
    virtual void ShowDialog(platform::Transform* caller, const std::string& title, const std::string& description,
                            std::int32_t min, std::int32_t max, InventoryItemBase* item, Callback yes, Callback no);
    virtual void ValueChanged(std::string amount);
    virtual void Validate();
    // False (and no change) when the field holds no number.
    virtual bool ClampInput(std::int32_t min, std::int32_t max);
    // minValue when the field holds no number.
    std::int32_t CurrentValue() const;
    void Step(std::int32_t add);

    void OnShow() override;
    void OnHide() override;
    void OnYesButtonClicked() override;
    void OnNoButtonClicked() override;
    void Update() override;

protected:
    std::string itemName_;

private:
    std::optional<std::int32_t> Parsed() const;

    std::int32_t minValue_ = 0;
    std::int32_t maxValue_ = 0;
    Callback yesCallback_;
    Callback noCallback_;
    bool axisHeld_ = false;
};
HF_TYPE(IntValDialog, "Tessary.Inventory.UI.Dialogs.IntValDialog", HF_BASES(InventoryUIDialogBase))
HF_RECORD_DERIVED(IntValDialog, InventoryUIDialogBase, axisName, inputField, valueBar, amountControls)

}  // namespace game::inventory
