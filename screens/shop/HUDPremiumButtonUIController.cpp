#include "screens/shop/HUDPremiumButtonUIController.h"

#include "game/monetisation/shop/ShopController.h"
#include "platform/ui/widgets/Button.h"

namespace game::shop {
namespace {

void OpenPremiumLot(const PremiumAccountController* account) {
    ShopController* shop = ShopController::Instance();
    if (shop && account) shop->OpenShopAtLot(account->PremiumLotId());
}

} // namespace

void HUDPremiumButtonUIController::ListControllerHandlers(framework::ControllerHandlerList& list) {
    list.Add<PremiumAccountController>(*this);
}

void HUDPremiumButtonUIController::Initialize() {
    framework::UIPanel::Initialize();
    Subscribe();
}

void HUDPremiumButtonUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    if (platform::Button* clicked = button.Get(); clicked && !clicking_) {
        clicked->onClick.AddListener({this, &HUDPremiumButtonUIController::Click});
        clicking_ = true;
    }
    if (PremiumAccountController* account = GetController(); account && !changed_.Connected())
        changed_ = account->Changed.Connect([this] { Refresh(); });
    Refresh();
}

void HUDPremiumButtonUIController::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (platform::Button* clicked = button.Get(); clicked && clicking_)
        clicked->onClick.RemoveListener({this, &HUDPremiumButtonUIController::Click});
    clicking_ = false;
    changed_.Disconnect();
}

void HUDPremiumButtonUIController::OnDestroy() { Unsubscribe(); }

void HUDPremiumButtonUIController::Refresh() {
    const PremiumAccountController* account = GetController();
    SetActive(account && !account->IsPremiumActive());
}

void HUDPremiumButtonUIController::Click() { OpenPremiumLot(GetController()); }

void PremiumEndUIController::ListControllerHandlers(framework::ControllerHandlerList& list) {
    list.Add<PremiumAccountController>(*this);
}

void PremiumEndUIController::Initialize() {
    framework::UIPanel::Initialize();
    Subscribe();
}

void PremiumEndUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    if (!clicking_) {
        if (platform::Button* close = closeButton.Get()) close->onClick.AddListener({this, &PremiumEndUIController::Close});
        if (platform::Button* shop = shopButton.Get()) shop->onClick.AddListener({this, &PremiumEndUIController::OpenShop});
        clicking_ = true;
    }
    if (PremiumAccountController* account = GetController(); account && !changed_.Connected())
        changed_ = account->Changed.Connect([this] { OnChanged(); });
}

void PremiumEndUIController::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (clicking_) {
        if (platform::Button* close = closeButton.Get())
            close->onClick.RemoveListener({this, &PremiumEndUIController::Close});
        if (platform::Button* shop = shopButton.Get())
            shop->onClick.RemoveListener({this, &PremiumEndUIController::OpenShop});
    }
    clicking_ = false;
    changed_.Disconnect();
}

void PremiumEndUIController::OnDestroy() { Unsubscribe(); }

void PremiumEndUIController::OnChanged() {
    const PremiumAccountController* account = GetController();
    if (account && !account->IsPremiumActive()) SetActive(true);
}

void PremiumEndUIController::Close() { SetActive(false); }

void PremiumEndUIController::OpenShop() {
    SetActive(false);
    OpenPremiumLot(GetController());
}

} // namespace game::shop
