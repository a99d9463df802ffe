#pragma once
// The shop window: every available lot of the shop as a pooled cell in the
// category strip, a large view of a lot over the dimmed window, and the buy
// window for lots of several options. The window with the main-shop flag is
// the one the shop controller opens and closes; any other only shows cells.
//
// Cells come and go with the lots' availability: a lot that becomes available
// gets its cell, one sold out or locked gives its cell back (and, when it is
// the lot shown large, closes that view, the buy window and the selection).
// A lot whose reward is a loot box shows the box's panels (its name, the
// chance of each rarity) in place of the reward list.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIContainer.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/shop/IShopView.h"
#include "game/monetisation/shop/PurchaseAssetsController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/loot/lootbox/LootboxController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/shop/CategoryUIController.h"
#include "ui/visuals/CanvasGroupFader.h"
#include "screens/shop/PromoUIController.h"
#include "game/monetisation/shop/ui/SelectPurchaseOptionUIController.h"
#include "game/monetisation/shop/ui/PurchaseUIController.h"
#include "game/monetisation/shop/ui/LimitedUIController.h"
#include "platform/engine/GameObject.h"


namespace game {
class ShopController;
}  // namespace game


namespace game::shop {


class ShopUIController : public framework::UIPanel,
                         public IShopView,
                         public framework::IControllerHandler<PurchaseController>,
                         public framework::IControllerHandler<PurchaseAssetsController>,
                         public framework::IControllerHandler<LootboxController> {
    HF_TYPE_BODY(ShopUIController)
public:
    static constexpr const char* kTag = "[ShopUIController]";
    static constexpr const char* kNotInitialized = "Selected View not initialized";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIPanel::ListControllerHandlers(list);
        list.Add<PurchaseController>(*this);
        list.Add<PurchaseAssetsController>(*this);
        list.Add<LootboxController>(*this);
    }

    bool isMainShop = false;
    platform::WeakRef<CategoryUIController> categories;
    platform::WeakRef<PurchaseUIController> prices;
    platform::WeakRef<LimitedUIController> limits;
    platform::WeakRef<PromoUIController> promos;
    platform::WeakRef<SelectPurchaseOptionUIController> buyWindow;
    platform::WeakRef<platform::GameObject> largeViewParent;
    platform::WeakRef<visuals::CanvasGroupFader> fader;

    // IShopView.
    void OpenShop() override;
    void CloseShop() override;
    void OpenShop(std::int32_t lotId) override;
    void OpenLotWithShop(std::int32_t lotId) override;
    void OpenLot(std::int32_t lotId) override;
    void OpenShop(const std::string& category) override;
    void OpenShopAndSelectLot(std::int32_t lotId) override;
    void AddOnClose(CloseHandler handler) override { onClose_.Add(std::move(handler)); }
    void RemoveOnClose(const CloseHandler& handler) override { onClose_.Remove(handler); }
    bool CanOpenLot(std::int32_t lotId) override { return slots_.count(lotId) != 0; }

    // A tap on a lot's price: one option buys at once, several open the buy window.
    void OnBuyClicked(std::int32_t lotId);
    // A tap on a lot's cell: scrolls to it and opens its large view.
    void SelectLot(std::int32_t lotId);
    void CloseLargeView();

    // What tests read.
    framework::UIContainer* CellOf(std::int32_t lotId) const;
    std::size_t CellCount() const { return slots_.size(); }
    framework::UIContainer* LargeView() const { return opened_.Get(); }
    std::optional<std::int32_t> SelectedLot() const { return selected_; }

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    struct Keys {
        int price = -1;
        int limit = -1;
        int promo = -1;
    };

    bool Ready() const;
    void BuildCell(LotEntity& lot);
    void FillCell(framework::UIContainer& view, LotEntity& lot);
    Keys BindKeys(framework::UIContainer& view, LotEntity& lot);
    void UnbindKeys(const Keys& keys);
    void OnLotChanged(LotEntity& lot);
    void OpenLargeView(std::int32_t lotId);
    void ShowWindow();
    void ScrollToLot(std::int32_t lotId, std::function<void()> done = {});
    void HideBuyWindow();
    void OnWindowClosed();
    ShopController* Shop() const;
    // The box a reward is, when the loot boxes know it as one.
    std::optional<LootboxConfig> LootboxOf(std::int32_t rewardId) const;

    platform::Event<> onClose_{platform::EventErrorPolicy::LogAndContinue};
    std::map<std::int32_t, int> slots_;
    std::map<std::int32_t, Keys> keys_;
    std::map<std::int32_t, platform::WeakRef<framework::UIContainer>> cells_;
    platform::WeakRef<framework::UIContainer> opened_;
    Keys openedKeys_;
    std::optional<std::int32_t> selected_;
    std::string assetName_;
    std::vector<platform::Connection> lotChanges_;
    platform::Connection buyClicked_;
    platform::Connection windowClosed_;
    platform::Connection largeClosed_;
    bool initialized_ = false;
};
HF_TYPE(ShopUIController, "Scripts.Shop.View.ShopUIController", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(ShopUIController, framework::UIPanel, isMainShop, categories, prices, limits, promos, buyWindow,
                  largeViewParent, fader)

}  // namespace game::shop
