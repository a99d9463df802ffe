#pragma once
// The popup that buys back the blueprint points spent on learning: for 5 gold
// every learned blueprint's points return to the player's points and the
// blueprints must be learned again. Too little gold opens the shop at its
// coins instead and closes the blueprints window. It opens from the blueprints
// window's reset button.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {

class ResetPointsWindow : public platform::Behaviour {
    HF_TYPE_BODY(ResetPointsWindow)
public:
    static constexpr std::int32_t kPrice = 5;
    static constexpr const char* kGoldSource = "ResetPoints";
    static constexpr const char* kShopCategory = "Coins";

    platform::WeakRef<platform::Text> priceText;
    platform::WeakRef<platform::Button> confirmButton;
    platform::WeakRef<platform::Button> closeButton;
    // The button that opens this popup (the blueprints window's reset button).
    platform::WeakRef<platform::Button> openButton;

    ~ResetPointsWindow() override;

    void Show();
    void Hide();
    bool IsVisible() const;
    // Buys the points back, or opens the shop when the gold is short.
    void Confirm();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShown();
};
HF_TYPE(ResetPointsWindow, "Survival.Crafting.ResetPointsWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ResetPointsWindow, priceText, confirmButton, closeButton, openButton)

}  // namespace game::inventory
