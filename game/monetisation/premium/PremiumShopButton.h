#pragma once
// A button that opens the shop with one lot selected (the premium account's,
// where the scene places it). It takes the button on its own object when it
// wakes and lets go of it when it goes.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game {

class PremiumShopButton : public platform::Behaviour {
    HF_TYPE_BODY(PremiumShopButton)
public:
    std::int32_t lotId = 0;

    void Awake() override;
    void OnDestroy() override;
    void Click();

private:
    platform::WeakRef<platform::Button> button_;
};
HF_TYPE(PremiumShopButton, "Scripts.Shop.Premium.PremiumShopButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PremiumShopButton, lotId)

}  // namespace game
