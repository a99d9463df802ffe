#pragma once
// A button that asks how much of one currency to move from the player into a
// target collection (a box the player stores coins in). The amount dialog
// offers 1 to 9999. Nothing moves unless the player can pay the whole amount
// and the target can take it, and the target may not be one of the player's
// own collections: the player's gold lives in the currency controller and is
// mirrored into the bag, so gold added to the bag would be overwritten at the
// next mirror.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}
namespace game {
class ItemCollectionBase;
}

namespace game::inventory {

class CurrencyAmountButtonUI : public platform::Behaviour {
    HF_TYPE_BODY(CurrencyAmountButtonUI)
public:
    static constexpr const char* kTitle = "Amount";
    static constexpr std::int32_t kMinAmount = 1;
    static constexpr std::int32_t kMaxAmount = 9999;

    ~CurrencyAmountButtonUI() override;

    std::uint32_t currencyID = 0;
    bool allowCurrencyConversions = true;
    // The target: a holder component's collection, else the one of that name.
    std::string toCollection;
    platform::WeakRef<platform::Behaviour> toCollectionHolder;
    platform::WeakRef<platform::Button> button;

    ItemCollectionBase* Target() const;
    // Opens the amount dialog.
    void OnClick();
    // The dialog's yes: moves the amount when it can all move; true when it moved.
    bool Move(std::int32_t amount);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unbind();
    bool bound_ = false;
};
HF_TYPE(CurrencyAmountButtonUI, "Tessary.Inventory.UI.CurrencyAmountButtonUI", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(CurrencyAmountButtonUI, currencyID, allowCurrencyConversions, toCollection, toCollectionHolder, button)

}  // namespace game::inventory
