/*
 * Keeps a shop window's cells in step with the lots that can be bought, and leads from a tap to
 * the large view or to buying. Initialize builds the first cells; Subscribe then listens to the
 * lots and runs OnLotChanged once for each, which catches up on changes missed while unsubscribed.
 * The slot, view and binder keys of a cell sit in three maps under the lot id, filled together by
 * BuildCell and emptied by OnLotChanged. Views are borrowed from PurchaseAssetsController and
 * handed back under the prefab name they were asked for by, after their keys are unbound.
 */
#include "screens/shop/ShopUIController.h"

#include "framework/views/UIManager.h"
#include "game/monetisation/rewards/views/AbstractRewardsUIElement.h"
#include "game/monetisation/rewards/views/RewardUIElement.h"
#include "screens/lootbox/LootboxPanel.h"
#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/ShopController.h"
#include "game/monetisation/shop/ui/BaseLotUIElement.h"
#include "game/monetisation/shop/ui/LimitedUIController.h"
#include "game/monetisation/shop/ui/PurchaseUIController.h"
#include "game/monetisation/shop/ui/SelectPurchaseOptionUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "screens/shop/CategoryLotUIElement.h"
#include "screens/shop/CategoryUIController.h"
#include "screens/shop/LotPurchase.h"
#include "screens/shop/PromoUIController.h"
#include "ui/views/ClosableWindow.h"
#include "ui/views/EngineEventInvoker.h"
#include "ui/visuals/CanvasGroupFader.h"

namespace game::shop {

namespace {

views::EngineEventInvoker* TapOf(framework::UIContainer& view) {
    return view.GetGameObject().GetComponentInChildren<views::EngineEventInvoker>(true);
}

}  // namespace

ShopController* ShopUIController::Shop() const { return ShopController::Instance(); }

// Empty when there is no loot box controller, no model, or no config for this reward; FillCell
// then treats the lot as one with an ordinary reward list.
std::optional<LootboxConfig> ShopUIController::LootboxOf(std::int32_t rewardId) const {
    LootboxController* lootboxes = IControllerHandler<LootboxController>::GetController();
    const ILootboxModel* model = lootboxes ? lootboxes->GetLootboxModel() : nullptr;
    if (!model || !model->HasLootboxConfig(rewardId)) return std::nullopt;
    return model->ReadLootbox(rewardId);
}

// Covers only what a cell can't be built without. The price, limit and promo binders may be
// missing, as BindKeys checks each one before using it.
bool ShopUIController::Ready() const {
    return IControllerHandler<PurchaseController>::GetController() &&
           IControllerHandler<PurchaseAssetsController>::GetController() && categories.Get();
}

void ShopUIController::Initialize() {
    framework::UIPanel::Initialize();
    // The base class runs on each call, but the rest must run once: a second pass would build
    // another cell for each lot and overwrite the slot numbers needed to remove the first ones.
    if (initialized_) return;
    initialized_ = true;
    if (isMainShop)
        if (ShopController* shop = Shop()) shop->SetView(*this);
    HideBuyWindow();
    if (!Ready()) {
        platform::Log::Error(std::string(kTag) + " the shop window has no purchase controller, lot views or strip", this);
        return;
    }
    PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController();
    // Lots that fail the availability test get no cell now; OnLotChanged builds it when they
    // become available. The strip's categories decide which lots belong to this window at all.
    for (const auto& [lotId, lot] : purchases->Lots())
        if (lot && categories->Shows(lot->Config().Category) && purchases->IsAvailable(lotId)) BuildCell(*lot);
}

void ShopUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    if (PurchaseUIController* binder = prices.Get())
        buyClicked_ = binder->BuyClicked.Connect([this](std::int32_t lotId) { OnBuyClicked(lotId); });
    if (framework::UIContainer* parent = Parent())
        if (auto* window = parent->FindPanel<views::ClosableWindow>())
            windowClosed_ = window->ConnectOnClose([this] { OnWindowClosed(); });
    PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController();
    if (!purchases || !initialized_) return;
    for (const auto& [lotId, lot] : purchases->Lots()) {
        if (!lot) continue;
        // Lots without a cell are listened to as well, since a change is what tells the window
        // that a locked lot has opened up.
        lotChanges_.push_back(lot->Changed.Connect([this](LotEntity& changed) { OnLotChanged(changed); }));
        // Does nothing when cell and availability already agree, so running it straight after
        // Initialize doesn't build a cell twice.
        OnLotChanged(*lot);
    }
}

void ShopUIController::Unsubscribe() {
    buyClicked_.Disconnect();
    windowClosed_.Disconnect();
    for (platform::Connection& c : lotChanges_) c.Disconnect();
    // Emptied so that the next Subscribe starts from a fresh list instead of adding to the old
    // connections.
    lotChanges_.clear();
    framework::UIPanel::Unsubscribe();
}

void ShopUIController::OnDestroy() {
    Unsubscribe();
    // This connection is made by OpenLargeView, not by Subscribe, so Unsubscribe leaves it alone.
    // Its handler captures a plain this, so it must not outlive the window.
    largeClosed_.Disconnect();
    if (ShopController* shop = Shop()) shop->RemoveView(*this);
}

// The window is already inactive when the onClose_ handlers run. CloseShop, by contrast, only
// deactivates and does not invoke them itself.
void ShopUIController::OnWindowClosed() {
    SetActive(false);
    onClose_.Invoke();
}

void ShopUIController::BuildCell(LotEntity& lot) {
    PurchaseAssetsController* assets = IControllerHandler<PurchaseAssetsController>::GetController();
    CategoryUIController* strip = categories.Get();
    if (!assets || !strip) return;
    assetName_.clear();
    assetName_.append(lot.Config().ViewPrefab);
    framework::UIContainer* view = assetName_.empty() ? nullptr : assets->GetLotView(assetName_);
    if (!view) {
        platform::Log::Error(std::string(kTag) + " lot " + std::to_string(lot.LotId()) + " has no cell \"" +
                                 assetName_ + "\"; it is left out",
                             this);
        // Nothing has been recorded in the maps at this point, so CanOpenLot stays false for the
        // lot, and its next change tries to build the cell again.
        return;
    }
    if (framework::UIManager* ui = GetUIManager()) {
        ui->Bind(*view, Parent());
        ui->InitializeView(*view);
    }
    view->GetGameObject().SetActive(true);
    // Named for its lot while it shows it, so scripts and logs can tell the cells apart.
    view->GetGameObject().SetName("Lot" + std::to_string(lot.LotId()));
    // A pooled view can still have panels on from the lot it showed before. All go off first, and
    // FillCell turns on just those that suit this lot.
    for (const auto& slot : view->ChildPanels())
        if (framework::UIPanel* panel = slot.Get()) panel->SetActive(false);
    FillCell(*view, lot);
    // The strip's slot number is the handle for ScrollToSlot and RemoveLot later on, so it has to
    // be kept for as long as the cell exists.
    const int slot = strip->AddLot(*view, lot.Config().Priority, lot.Config().Category);
    slots_[lot.LotId()] = slot;
    cells_[lot.LotId()] = view;
    keys_[lot.LotId()] = BindKeys(*view, lot);
}

// Serves both the cells and the large view. The type checks are separate ifs, not a chain, because
// one panel may match several of them; only the loot box branches cut the rest short with
// continue.
void ShopUIController::FillCell(framework::UIContainer& view, LotEntity& lot) {
    const std::optional<LootboxConfig> box = LootboxOf(lot.Config().RewardId);
    for (const auto& slot : view.ChildPanels()) {
        framework::UIPanel* panel = slot.Get();
        if (auto* element = dynamic_cast<BaseLotUIElement*>(panel)) {
            element->SetActive(true);
            element->InitializeLot(lot);
        }
        // A box's panels show for a box only; the box stands in for the reward list.
        if (auto* boxPanel = dynamic_cast<lootbox::LootboxPanel*>(panel)) {
            boxPanel->SetActive(box.has_value());
            if (box) boxPanel->Initialize(*box);
            continue;
        }
        if (auto* rewards = dynamic_cast<AbstractRewardsUIElement*>(panel)) {
            // For a loot box lot the reward list is hidden, and continue also keeps a panel that
            // is both a reward list and a single-item view from being turned back on below.
            if (box) {
                rewards->SetActive(false);
                continue;
            }
            rewards->SetActive(true);
            rewards->InitializeReward(lot.Config().RewardId, -1);
        }
        // Single-item views show the reward's first item.
        if (auto* item = dynamic_cast<RewardUIElement*>(panel)) {
            item->SetActive(true);
            item->Initialize(lot.Config().RewardId, 0, -1);
        }
    }
    if (views::EngineEventInvoker* tap = TapOf(view)) {
        tap->SetActive(true);
        // The listener belongs to the pooled view, which may outlast the window, hence the weak
        // reference. The lot id is copied so the listener holds no reference to the lot.
        platform::WeakRef<ShopUIController> self(this);
        const std::int32_t lotId = lot.LotId();
        tap->onInvoke.AddListener(std::function<void()>([self, lotId] {
            if (ShopUIController* window = self.Get()) window->SelectLot(lotId);
        }));
    }
    if (auto* marker = view.FindPanel<CategoryLotUIElement>()) {
        marker->SetActive(true);
        PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController();
        // Categories are matched by name, so the marker is initialised only when a row carries
        // exactly the lot's category name.
        for (const CategoryConfig& row : purchases->Categories())
            if (row.Name == lot.Config().Category) marker->Initialize(row);
    }
}

// A key stays at -1 when its binder is missing or, for the price, when the lot has no options.
// UnbindKeys skips negative keys, while 0 counts as a real one. A lot without options might give
// {-1, 0, 3}: only limit and promo are unbound later.
ShopUIController::Keys ShopUIController::BindKeys(framework::UIContainer& view, LotEntity& lot) {
    Keys keys;
    // A lot without options has nothing to sell: its cell shows no price.
    if (PurchaseUIController* binder = prices.Get(); binder && !lot.PurchaseOptionIds().empty())
        keys.price = binder->Bind(view, lot);
    if (LimitedUIController* binder = limits.Get()) keys.limit = binder->Bind(view, lot);
    if (PromoUIController* binder = promos.Get()) keys.promo = binder->Bind(view, lot);
    return keys;
}

void ShopUIController::UnbindKeys(const Keys& keys) {
    if (PurchaseUIController* binder = prices.Get(); binder && keys.price >= 0) binder->Unbind(keys.price);
    if (LimitedUIController* binder = limits.Get(); binder && keys.limit >= 0) binder->Unbind(keys.limit);
    if (PromoUIController* binder = promos.Get(); binder && keys.promo >= 0) binder->Unbind(keys.promo);
}

// Compares availability with whether the lot has a slot. Available without a slot builds a cell;
// unavailable with a slot takes it down; the other two combinations need no work. Lots of
// categories this strip doesn't show are ignored.
void ShopUIController::OnLotChanged(LotEntity& lot) {
    CategoryUIController* strip = categories.Get();
    PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController();
    if (!strip || !purchases || !strip->Shows(lot.Config().Category)) return;
    const std::int32_t lotId = lot.LotId();
    const bool available = purchases->IsAvailable(lotId);
    const auto found = slots_.find(lotId);
    if (available && found == slots_.end()) {
        BuildCell(lot);
        return;
    }
    if (available || found == slots_.end()) return;
    framework::UIContainer* view = strip->RemoveLot(found->second, lot.Config().Category);
    // The keys go before the view is released, so that no binder still holds a view that may next
    // show another lot.
    UnbindKeys(keys_[lotId]);
    keys_.erase(lotId);
    cells_.erase(lotId);
    if (view) {
        // Without this, a reused cell would still select the old lot on a tap, besides the new
        // one.
        if (views::EngineEventInvoker* tap = TapOf(*view)) tap->onInvoke.RemoveAllListeners();
        view->SetActive(false);
        if (PurchaseAssetsController* assets = IControllerHandler<PurchaseAssetsController>::GetController())
            assets->ReleaseLotView(lot.Config().ViewPrefab, *view);
    }
    if (selected_ == lotId) {
        // Has to come before selected_ is reset: CloseLargeView finds the prefab name to release
        // the view under through the selected lot.
        CloseLargeView();
        HideBuyWindow();
        selected_.reset();
    }
    slots_.erase(lotId);
}

// Null both for a lot without a cell and for one whose view has since been destroyed, as the map
// holds weak references.
framework::UIContainer* ShopUIController::CellOf(std::int32_t lotId) const {
    const auto found = cells_.find(lotId);
    return found == cells_.end() ? nullptr : found->second.Get();
}

void ShopUIController::HideBuyWindow() {
    if (SelectPurchaseOptionUIController* window = buyWindow.Get()) window->SetActive(false);
}

void ShopUIController::ShowWindow() { SetActive(true); }

// When there is no strip or the lot has no slot, nothing scrolls and done is dropped without being
// called.
void ShopUIController::ScrollToLot(std::int32_t lotId, std::function<void()> done) {
    const auto found = slots_.find(lotId);
    if (CategoryUIController* strip = categories.Get(); strip && found != slots_.end())
        strip->ScrollToSlot(found->second, std::move(done));
}

void ShopUIController::OpenShop() {
    if (!isMainShop) return;
    ShowWindow();
    CloseLargeView();
    if (CategoryUIController* strip = categories.Get()) strip->SelectFirstCategory();
}

void ShopUIController::CloseShop() { SetActive(false); }

// A lot without a cell is ignored before anything is shown. The choice is passed to the purchase
// controller only; selected_ is set by SelectLot alone, so no large view opens from here.
void ShopUIController::OpenShop(std::int32_t lotId) {
    if (!isMainShop || !CanOpenLot(lotId)) return;
    ShowWindow();
    CloseLargeView();
    ScrollToLot(lotId);
    if (PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController())
        purchases->SelectLot(lotId);
}

void ShopUIController::OpenShop(const std::string& category) {
    CategoryUIController* strip = categories.Get();
    if (!isMainShop || !strip) return;
    // The name is checked before the window is shown, so an unknown category leaves the shop and
    // its large view as they were.
    bool listed = false;
    for (const std::string& name : strip->categoryNames) listed = listed || name == category;
    if (!listed) return;
    ShowWindow();
    CloseLargeView();
    strip->SelectCategory(category);
}

void ShopUIController::OpenLotWithShop(std::int32_t lotId) {
    if (!isMainShop || !CanOpenLot(lotId)) return;
    OpenShop(lotId);
    OnBuyClicked(lotId);
}

// Unlike OpenLotWithShop, goes straight to buying without showing the shop window or scrolling to
// the lot.
void ShopUIController::OpenLot(std::int32_t lotId) {
    if (!isMainShop || !CanOpenLot(lotId)) return;
    OnBuyClicked(lotId);
}

void ShopUIController::OpenShopAndSelectLot(std::int32_t lotId) {
    if (!isMainShop || !CanOpenLot(lotId)) return;
    ShowWindow();
    ScrollToLot(lotId);
    if (PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController())
        purchases->SelectLot(lotId);
    SelectLot(lotId);
}

void ShopUIController::OnBuyClicked(std::int32_t lotId) {
    BuyLot(IControllerHandler<PurchaseController>::GetController(), lotId, buyWindow.Get());
}

void ShopUIController::SelectLot(std::int32_t lotId) {
    // While a large view is open, selected_ must keep naming its lot; changing it would make
    // CloseLargeView release the view under another lot's prefab.
    if (opened_.Get()) return;
    selected_ = lotId;
    platform::WeakRef<ShopUIController> self(this);
    // The large view opens only once the strip reports that the scroll is done. The window may be
    // gone by then, so the callback holds it weakly.
    ScrollToLot(lotId, [self, lotId] {
        if (ShopUIController* window = self.Get()) window->OpenLargeView(lotId);
    });
    if (PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController())
        purchases->SelectLot(lotId);
}

void ShopUIController::OpenLargeView(std::int32_t lotId) {
    // Checked again although SelectLot did so, because this runs after a scroll, during which
    // another large view may have opened.
    if (opened_.Get()) return;
    PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController();
    PurchaseAssetsController* assets = IControllerHandler<PurchaseAssetsController>::GetController();
    LotEntity* lot = purchases ? purchases->GetLot(lotId) : nullptr;
    if (!lot || !assets) return;
    assetName_.clear();
    assetName_.append(lot->Config().OpenedViewPrefab);
    framework::UIContainer* view = assetName_.empty() ? nullptr : assets->GetLotView(assetName_);
    if (!view) {
        // A lot with no large view, whether its prefab name is empty or no view was found, goes
        // straight to buying.
        OnBuyClicked(lotId);
        return;
    }
    for (const auto& slot : view->ChildPanels())
        if (framework::UIPanel* panel = slot.Get()) panel->SetActive(false);
    if (framework::UIManager* ui = GetUIManager()) {
        ui->Bind(*view, Parent());
        ui->InitializeView(*view);
    }
    view->GetGameObject().SetActive(true);
    FillCell(*view, *lot);
    if (platform::GameObject* parent = largeViewParent.Get())
        view->GetGameObject().GetTransform().SetParent(&parent->GetTransform(), false);
    if (visuals::CanvasGroupFader* dim = fader.Get()) {
        dim->GetGameObject().SetActive(true);
        dim->Fade(true);
    }
    // Kept apart from keys_, since the lot's cell stays bound in the strip while the same lot is
    // shown large.
    openedKeys_ = BindKeys(*view, *lot);
    if (auto* closable = view->FindPanel<views::ClosableWindow>()) {
        closable->SetActive(true);
        largeClosed_ = closable->ConnectOnClose([this] { CloseLargeView(); });
    }
    opened_ = view;
}

// Does nothing when no large view is open, so the opening methods can call it without checking
// first.
void ShopUIController::CloseLargeView() {
    framework::UIContainer* view = opened_.Get();
    if (!view) return;
    largeClosed_.Disconnect();
    UnbindKeys(openedKeys_);
    view->SetActive(false);
    if (visuals::CanvasGroupFader* dim = fader.Get()) dim->Fade(false);
    PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController();
    LotEntity* lot = purchases && selected_ ? purchases->GetLot(*selected_) : nullptr;
    if (!lot) {
        platform::Log::Error(std::string(kTag) + " " + kNotInitialized, this);
        return;
    }
    if (PurchaseAssetsController* assets = IControllerHandler<PurchaseAssetsController>::GetController())
        assets->ReleaseLotView(lot->Config().OpenedViewPrefab, *view);
    opened_.Reset();
    openedKeys_ = Keys{};
}

}  // namespace game::shop
