/*
 * Builds the shop's cells and ties them to the binders and the buy window. Initialize runs Build,
 * which walks the purchase controller's lots, asks the assets controller for a view and passes it
 * to Show; Show fills the view and records it in cells_ under the lot id. A tap comes back through
 * the prices binder as a lot id and goes on to BuyLot.
 */
#include "screens/shop/ShopLotList.h"

#include "framework/views/UIManager.h"
#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/ui/BaseLotUIElement.h"
#include "game/monetisation/shop/ui/LimitedUIController.h"
#include "game/monetisation/shop/ui/PurchaseUIController.h"
#include "game/monetisation/rewards/views/RewardUIElement.h"
#include "game/monetisation/shop/ui/RewardsUIElement.h"
#include "game/monetisation/shop/ui/SelectPurchaseOptionUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "screens/shop/LotPurchase.h"
#include "screens/shop/PromoUIController.h"

namespace game::shop {

void ShopLotList::Initialize() {
    framework::UIContainer::Initialize();
    if (SelectPurchaseOptionUIController* window = buyWindow.Get()) window->SetActive(false);
    Build();
}

void ShopLotList::Build() {
    if (built_) return;
    PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController();
    PurchaseAssetsController* assets = IControllerHandler<PurchaseAssetsController>::GetController();
    if (!purchases || !assets) {
        platform::Log::Error(std::string(kTag) + " the list has no purchase controller or purchase assets", this);
        return;
    }
    // Set only once both controllers are there, so a failed attempt can be repeated by a later
    // Initialize, while a successful one never creates the cells or the click connection twice.
    built_ = true;
    if (PurchaseUIController* binder = prices.Get())
        buyClicked_ = binder->BuyClicked.Connect([this](std::int32_t lotId) { OnBuyClicked(lotId); });
    platform::GameObject* parent = content.Get();
    for (const auto& [lotId, lot] : purchases->Lots()) {
        if (!lot) continue;
        const std::string& name = lot->Config().ViewPrefab;
        // An empty template name is treated like one the assets cannot supply: the lot is logged
        // and skipped, and the loop goes on with the next.
        framework::UIContainer* view = name.empty() ? nullptr : assets->GetLotView(name);
        if (!view) {
            platform::Log::Error(std::string(kTag) + " lot " + std::to_string(lotId) + " has no cell template \"" +
                                     name + "\"; it is left out",
                                 this);
            continue;
        }
        // Without a content object the cells hang directly under this list.
        view->GetGameObject().GetTransform().SetParent(parent ? &parent->GetTransform() : &GetGameObject().GetTransform(),
                                                       false);
        // Binding and initialising come before Show, so the view is set up before lot data goes
        // into its panels.
        if (framework::UIManager* ui = GetUIManager()) {
            ui->Bind(*view, this);
            ui->InitializeView(*view);
        }
        view->GetGameObject().SetActive(true);
        Show(*view, *lot);
    }
}

void ShopLotList::Show(framework::UIContainer& view, LotEntity& lot) {
    for (const auto& slot : view.ChildPanels()) {
        // The three tests are independent: a panel of more than one kind is filled as each of
        // them, and an empty slot fails all three casts and is passed over.
        if (auto* element = dynamic_cast<BaseLotUIElement*>(slot.Get())) element->InitializeLot(lot);
        if (auto* rewards = dynamic_cast<RewardsUIElement*>(slot.Get())) rewards->InitializeReward(lot.Config().RewardId, -1);
        // Single-item views show the reward's first item (or, for a box, what it holds).
        if (auto* item = dynamic_cast<RewardUIElement*>(slot.Get())) item->Initialize(lot.Config().RewardId, 0, -1);
    }
    Cell cell;
    cell.view = &view;
    // A lot without options has nothing to sell: its cell shows no price.
    if (PurchaseUIController* binder = prices.Get(); binder && !lot.PurchaseOptionIds().empty())
        cell.priceKey = binder->Bind(view, lot);
    // Limits and promotions are bound even for a lot without options. A binder that is not set
    // leaves its key at -1.
    if (LimitedUIController* binder = limits.Get()) cell.limitKey = binder->Bind(view, lot);
    if (PromoUIController* binder = promos.Get()) cell.promoKey = binder->Bind(view, lot);
    cells_[lot.LotId()] = cell;
}

framework::UIContainer* ShopLotList::CellOf(std::int32_t lotId) const {
    const auto found = cells_.find(lotId);
    // Null also when the lot has an entry but its view is gone, as the map holds views weakly;
    // CellCount still counts such an entry.
    return found == cells_.end() ? nullptr : found->second.view.Get();
}

void ShopLotList::OnBuyClicked(std::int32_t lotId) {
    BuyLot(IControllerHandler<PurchaseController>::GetController(), lotId, buyWindow.Get());
}

void ShopLotList::OnDestroy() {
    // The handler captures this list, so the connection must not outlive it.
    buyClicked_.Disconnect();
    cells_.clear();
}

}  // namespace game::shop
