#pragma once
// The home screen's buy-energy popup: a full refill for gold (the scene's
// price), or an energy advert up to three times a day. The advert is the
// "GlobalMapBuyEnergy" rewarded placement; its reward (BuyEnergyEvent) adds
// the energy while the popup is open, then the popup closes.
//
// A gold refill pays first: the price is taken from the balance of that
// moment (not the gold read when the popup opened), and energy fills only
// once the balance really dropped by the price. The energy label then shows
// the energy reached. Short of gold, the shop opens at "Coins".
//
// The advert window follows trusted time only (see EnergyAdvertWindow).

#include <cstdint>

#include "framework/events/EventSubscription.h"
#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {
struct BuyEnergyEvent;
}

namespace game::hud {

class EnergyShopView : public framework::UIPanel {
    HF_TYPE_BODY(EnergyShopView)
public:
    static constexpr const char* kSource = "BuyEnergy";
    static constexpr const char* kCoinsCategory = "Coins";
    static constexpr const char* kPlacement = "GlobalMapBuyEnergy";
    static constexpr float kCloseDelay = 1.0f;

    platform::WeakRef<platform::Text> goldLabel;
    platform::WeakRef<platform::Text> energyLabel;
    platform::WeakRef<platform::Text> priceLabel;
    platform::WeakRef<platform::Animator> popup;
    platform::WeakRef<platform::GameObject> panel;
    platform::WeakRef<platform::Button> buyButton;
    platform::WeakRef<platform::Button> advertButton;
    std::int32_t price = 30;

    std::int32_t AdvertCount() const { return advertCount_; }
    std::int32_t GoldRead() const { return gold_; }
    double WindowSeconds() const { return windowSeconds_; }

    // Shows the popup with its panel (the home HUD's energy button).
    void Open();
    void Refresh();
    void BuyWithGold();
    void WatchAdvert();
    void AfterWatchedAdvert();
    // Reads the advert count and ends an expired window (also when the view starts).
    void StartWindow();
    void Update() override;

protected:
    void OnStarted() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnAdvertReward(const BuyEnergyEvent& event);
    void ClosePopup();
    platform::Routine HideLater();

    std::int32_t advertCount_ = 0;
    double windowSeconds_ = 0;
    std::int32_t gold_ = 0;
    bool subscribed_ = false;
    platform::RoutineHandle hide_;
};
HF_TYPE(EnergyShopView, "Survival.UI.Energy.EnergyShopView", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(EnergyShopView, framework::UIPanel, goldLabel, energyLabel, priceLabel, popup, panel, buyButton,
                  advertButton, price)

}  // namespace game::hud
