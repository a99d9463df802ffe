/*
 * Drives two panels from the premium state: the HUD button and the popup for an ended premium. The
 * button rereads the account in Refresh after each change event and each Subscribe, then shows or
 * hides itself and opens or closes the page. Both panels call Subscribe from Initialize as well,
 * so their flags and connection checks keep handlers from being added twice. Both reach the shop
 * through OpenPremiumLot.
 */
#include "screens/shop/HUDPremiumButtonUIController.h"

#include "framework/views/UIContainer.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "screens/shop/HUDFullScreenShowPremiumUIView.h"
#include "ui/views/ControllerTree.h"

namespace game::shop {
namespace {

void OpenPremiumLot(const PremiumAccountController* account) {
    ShopController* shop = ShopController::Instance();
    // The lot id is read when the player taps, and nothing opens if the shop or the account is
    // absent.
    if (shop && account) shop->OpenShopAtLot(account->PremiumLotId());
}

} // namespace

void HUDPremiumButtonUIController::ListControllerHandlers(framework::ControllerHandlerList& list) {
    list.Add<PremiumAccountController>(*this);
}

void HUDPremiumButtonUIController::Initialize() {
    framework::UIPanel::Initialize();
    framework::UIContainer* parent = Parent();
    // A button without a parent container searches only from its own object.
    platform::GameObject& root = parent ? views::ControllerTree::GetRoot(*parent).GetGameObject() : GetGameObject();
    page_ = root.GetComponentInChildren<HUDFullScreenShowPremiumUIView>(true);
    GetGameObject().GetTransform().SetAsFirstSibling();
    Subscribe();
}

bool HUDPremiumButtonUIController::InsideExcludedContainer() const {
    const platform::Transform* excluded = excludedContainer.Get();
    const platform::Transform* parent = GetGameObject().GetTransform().Parent();
    // An unset container or a missing parent gives false, and Refresh then opens the page.
    return excluded && parent && parent->IsChildOf(*excluded);
}

bool HUDPremiumButtonUIController::InScrollingList() const {
    return GetGameObject().GetComponentInParent<platform::ScrollRect>(true) != nullptr;
}

void HUDPremiumButtonUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    if (platform::Button* clicked = button.Get(); clicked && !clicking_) {
        clicked->onClick.AddListener({this, &HUDPremiumButtonUIController::Click});
        clicking_ = true;
    }
    if (PremiumAccountController* account = GetController(); account && !changed_.Connected())
        changed_ = account->Changed.Connect([this] { Refresh(); });
    // Catches up with a change that happened while the connection was down.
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

// Without an account the button hides and the page is left as it is. For example, when a premium
// ends and the button sits in the excluded container, the button appears but does not turn the
// list to the page.
void HUDPremiumButtonUIController::Refresh() {
    const PremiumAccountController* account = GetController();
    if (!account) {
        SetActive(false);
        return;
    }
    HUDFullScreenShowPremiumUIView* page = page_.Get();
    if (account->IsPremiumActive()) {
        SetActive(false);
        // Outside a scrolling list the button leaves closing to the page, which hears the same
        // change event itself.
        if (page && InScrollingList()) page->ClosePage();
        return;
    }
    SetActive(true);
    if (page && !InsideExcludedContainer()) page->OpenAndShow();
}

void HUDPremiumButtonUIController::Click() {
    // A page in the tree takes precedence; the shop is the fallback.
    if (HUDFullScreenShowPremiumUIView* page = page_.Get()) {
        page->ShowPage();
        return;
    }
    OpenPremiumLot(GetController());
}

// The class has two handler bases, so each controller is listed separately, and Account and States
// name the base whose GetController they mean.
void PremiumEndUIController::ListControllerHandlers(framework::ControllerHandlerList& list) {
    list.Add<PremiumAccountController>(*this);
    list.Add<PremiumChangeStateViewController>(*this);
}

void PremiumEndUIController::Initialize() {
    framework::UIPanel::Initialize();
    Subscribe();
}

void PremiumEndUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    // One flag covers both buttons, so they are bound and released as a pair; a missing button is
    // passed over.
    if (!clicking_) {
        if (platform::Button* close = closeButton.Get()) close->onClick.AddListener({this, &PremiumEndUIController::Close});
        if (platform::Button* shop = shopButton.Get()) shop->onClick.AddListener({this, &PremiumEndUIController::OpenShop});
        clicking_ = true;
    }
    if (PremiumChangeStateViewController* states = States(); states && !ended_.Connected())
        ended_ = states->Ended.Connect([this] { SetActive(true); });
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
    ended_.Disconnect();
}

void PremiumEndUIController::OnDestroy() { Unsubscribe(); }

void PremiumEndUIController::Close() { SetActive(false); }

void PremiumEndUIController::OpenShop() {
    // The popup hides first, and does so even when no shop can be opened.
    SetActive(false);
    OpenPremiumLot(Account());
}

} // namespace game::shop
