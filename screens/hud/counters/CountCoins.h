#pragma once
// The HUD's gold counter: while shown its label is the player's gold balance
// in decimal digits, following every change; hidden, it keeps its last text.

#include <cstdint>

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"

namespace game {
class GameManagerCurrencyController;
}

namespace game::hud {

class CountCoins : public framework::UIPanel {
    HF_TYPE_BODY(CountCoins)
public:
    platform::WeakRef<platform::Text> label;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnGoldChanged(std::int32_t balance);

    // The currency controller subscribed to, while it lives.
    platform::WeakRef<platform::Object> manager_;
};
HF_TYPE(CountCoins, "Survival.UI.CountCoins", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(CountCoins, framework::UIPanel, label)

}  // namespace game::hud
