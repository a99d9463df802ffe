/*
 * Sells energy for gold or for a watched advert and closes the popup afterwards. Subscribe
 * connects the buttons, the coin message and the reward event, and Unsubscribe takes the same
 * connections away. A gold purchase runs from start to end inside BuyWithGold, while an advert
 * takes two steps: WatchAdvert only asks for it, and the energy comes later through
 * OnAdvertReward. Both ways end in ClosePopup, which starts a delayed hide that Open must cancel.
 * advertCount_ holds the adverts of the day and decides whether another may be asked for.
 */
#include "screens/hud/popups/EnergyShopView.h"

#include <cmath>

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "framework/views/UIManager.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/core/energy/EnergyAdvertWindow.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/map/popups/BuyEnergyEvents.h"
#include "game/monetisation/placements/PlacementRewardController.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/popups/HudEventNames.h"
#include "services/time/TimeService.h"

namespace game::hud {
namespace {

framework::EventManager* Bus() {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    return core ? core->GetEventManager() : nullptr;
}

}  // namespace

void EnergyShopView::OnStarted() {
    UIPanel::OnStarted();
    StartWindow();
}

void EnergyShopView::StartWindow() {
    // Gives the view its starting advert count and window time; within this class the count
    // changes later only in AfterWatchedAdvert.
    windowSeconds_ = EnergyAdvertWindow::Start(services::TimeService::HasTime(), services::TimeService::UtcNow(),
                                               advertCount_);
}

void EnergyShopView::Subscribe() {
    UIPanel::Subscribe();
    // Without this guard a repeated Subscribe would add the listeners again, and one click could
    // then run BuyWithGold twice.
    if (subscribed_) return;
    subscribed_ = true;
    Refresh();
    EventMessenger::AddListener(HudEventNames::UpdateCoinEnergy, MessengerHandler<void()>::Bind(*this, &EnergyShopView::Refresh));
    if (platform::Button* button = buyButton.Get()) button->onClick.AddListener({this, &EnergyShopView::BuyWithGold});
    if (platform::Button* button = advertButton.Get())
        button->onClick.AddListener({this, &EnergyShopView::WatchAdvert});
    if (framework::EventManager* bus = Bus()) bus->Subscribe<BuyEnergyEvent>(this, &EnergyShopView::OnAdvertReward);
}

void EnergyShopView::Unsubscribe() {
    UIPanel::Unsubscribe();
    // Each listener added in Subscribe needs its counterpart below, with the same object and
    // method, or it would go on calling this view.
    if (!subscribed_) return;
    subscribed_ = false;
    EventMessenger::RemoveListener(HudEventNames::UpdateCoinEnergy,
                                   MessengerHandler<void()>::Bind(*this, &EnergyShopView::Refresh));
    if (platform::Button* button = buyButton.Get())
        button->onClick.RemoveListener({this, &EnergyShopView::BuyWithGold});
    if (platform::Button* button = advertButton.Get())
        button->onClick.RemoveListener({this, &EnergyShopView::WatchAdvert});
    if (framework::EventManager* bus = Bus()) bus->Unsubscribe<BuyEnergyEvent>(this, &EnergyShopView::OnAdvertReward);
}

void EnergyShopView::Open() {
    // A hide left over from the last close would shut the reopened popup: closed at second 10 and
    // opened again at 10.4, it would vanish at 11.
    if (hide_.IsRunning()) StopRoutine(hide_);
    if (platform::GameObject* shown = panel.Get()) shown->SetActive(true);
    SetActive(true);
    Refresh();
}

void EnergyShopView::Update() {
    // Set every frame, so the button follows advertCount_ without any change having to be
    // announced. WatchAdvert repeats the limit check for calls that don't come from the button.
    if (platform::Button* button = advertButton.Get())
        button->interactable = advertCount_ < EnergyAdvertWindow::kDailyLimit;
}

void EnergyShopView::Refresh() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // gold_ is a copy for display. BuyWithGold asks the currency controller again and does not
    // rely on it.
    gold_ = manager->Currency().Gold();
    if (platform::Text* label = goldLabel.Get()) label->SetText(std::to_string(gold_));
    if (platform::Text* label = priceLabel.Get()) label->SetText("-" + std::to_string(price));
}

void EnergyShopView::BuyWithGold() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    GameManagerCurrencyController& currency = manager->Currency();
    // The balance of this moment: gold spent elsewhere since the popup opened counts.
    if (!currency.HasGold(price)) {
        // The return comes before ClosePopup, so a player short of gold still has this popup open.
        if (ShopController* shop = ShopController::Instance()) shop->OpenShopAtCategory(kCoinsCategory);
        return;
    }
    ClosePopup();
    PrefsStore::SetInt("CoinBuyEnergy", 1);
    // The balance itself proves the payment: with 50 gold and a price of 30 it must read 20 after
    // SpendGold. Any other balance ends the purchase before energy is added.
    const std::int32_t before = currency.Gold();
    currency.SpendGold(price, kSource);
    if (currency.Gold() != before - price) {
        platform::Log::Warning("[EnergyShop] The gold was not taken: no energy", this);
        return;
    }
    manager->Energy().Add(GameManagerEnergyController::MaxEnergy(), true, kSource);
    // The energy is read back after the refill, so the label and the log show the real result.
    // Fractions are cut off: 99.8 shows as 99.
    const auto reached = static_cast<std::int32_t>(std::trunc(manager->Energy().Energy()));
    if (platform::Text* label = energyLabel.Get()) label->SetText(std::to_string(reached));
    platform::Log::Info("[EnergyShop] Energy refilled to " + std::to_string(reached) + " for " +
                            std::to_string(price) + " gold",
                        this);
    Refresh();
}

void EnergyShopView::WatchAdvert() {
    if (advertCount_ >= EnergyAdvertWindow::kDailyLimit) return;
    framework::UIManager* ui = GetUIManager();
    auto* placements = ui ? ui->GetControllersManager().Get<PlacementRewardController>() : nullptr;
    const AdsPlacementEntity* placement = placements ? placements->FindPlacement(kPlacement) : nullptr;
    // A missing UI manager, controller or placement ends in the same warning as an advert that
    // fails to show. Nothing is counted or granted here; that waits for the reward event.
    if (!placement || !placements->ShowAd(*placement))
        platform::Log::Warning("[EnergyShop] The energy advert cannot be shown", this);
}

void EnergyShopView::OnAdvertReward(const BuyEnergyEvent& event) {
    // The energy goes in before the advert is recorded and the popup closes. Without a manager no
    // energy is added, but the advert still counts.
    if (GameManager* manager = GameManager::Instance())
        manager->Energy().Add(static_cast<float>(event.Value), true, event.Source);
    AfterWatchedAdvert();
}

void EnergyShopView::AfterWatchedAdvert() {
    advertCount_ = EnergyAdvertWindow::Record(services::TimeService::HasTime(), services::TimeService::UtcNow());
    platform::Log::Info("[EnergyShop] Energy advert " + std::to_string(advertCount_) + " of the day", this);
    if (advertCount_ > EnergyAdvertWindow::kDailyLimit && windowSeconds_ < EnergyAdvertWindow::kWindowSeconds) return;
    ClosePopup();
}

void EnergyShopView::ClosePopup() {
    if (platform::GameObject* shown = panel.Get()) shown->SetActive(false);
    if (platform::Animator* animator = popup.Get())
        animator->SetBool(platform::Animator::StringToHash("IsOpened"), false);
    // The panel goes at once, while the view's own object stays active for kCloseDelay. A second
    // close during that second keeps the running routine, so the delay is neither doubled nor
    // restarted.
    if (!hide_.IsRunning()) hide_ = StartRoutine(HideLater());
}

platform::Routine EnergyShopView::HideLater() {
    co_await platform::WaitSeconds(kCloseDelay);
    SetActive(false);
}

}  // namespace game::hud
