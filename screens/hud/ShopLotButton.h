#pragma once
// A lot of the shop on a button: a click buys it with the purchase option named
// here, through the purchase controller, in the lot's currency.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game::hud {

class ShopLotButton : public platform::Behaviour {
    HF_TYPE_BODY(ShopLotButton)
public:
    std::int32_t lotId = 0;
    // A row of the purchase options table that the lot offers.
    std::int32_t optionId = 0;

    void Awake() override;
    void OnDestroy() override;
    void Buy();

private:
    platform::WeakRef<platform::Button> button_;
};
HF_TYPE(ShopLotButton, "Survival.UI.Hud.ShopLotButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ShopLotButton, lotId, optionId)

}  // namespace game::hud
