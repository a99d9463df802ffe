#pragma once
// The developer list of every lot of the shop: one pooled cell per lot, in
// lot id order, with its name, reward row, price button, purchases left and
// promotion countdown kept current by the three binders. A tap on the price
// buys a lot of one option at once and opens the buy window for a lot of
// several, whose choice buys that option. A lot whose cell template is
// missing is left out, logged.

#include <cstdint>
#include <map>
#include <vector>

#include "framework/views/UIContainer.h"
#include "game/monetisation/shop/PurchaseAssetsController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/ui/LimitedUIController.h"
#include "game/monetisation/shop/ui/PurchaseUIController.h"
#include "game/monetisation/shop/ui/SelectPurchaseOptionUIController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/shop/PromoUIController.h"

namespace platform {
class GameObject;
}

namespace game::shop {

class ShopLotList : public framework::UIContainer,
                    public framework::IControllerHandler<PurchaseController>,
                    public framework::IControllerHandler<PurchaseAssetsController> {
    HF_TYPE_BODY(ShopLotList)
public:
    static constexpr const char* kTag = "[ShopLotList]";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIContainer::ListControllerHandlers(list);
        list.Add<PurchaseController>(*this);
        list.Add<PurchaseAssetsController>(*this);
    }

    platform::WeakRef<platform::GameObject> content;
    platform::WeakRef<PurchaseUIController> prices;
    platform::WeakRef<LimitedUIController> limits;
    platform::WeakRef<PromoUIController> promos;
    platform::WeakRef<SelectPurchaseOptionUIController> buyWindow;

    // The cell of a lot, or null for a lot left out.
    framework::UIContainer* CellOf(std::int32_t lotId) const;
    std::size_t CellCount() const { return cells_.size(); }
    void OnBuyClicked(std::int32_t lotId);

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    struct Cell {
        platform::WeakRef<framework::UIContainer> view;
        int priceKey = -1;
        int limitKey = -1;
        int promoKey = -1;
    };

    void Build();
    void Show(framework::UIContainer& view, LotEntity& lot);

    std::map<std::int32_t, Cell> cells_;
    platform::Connection buyClicked_;
    bool built_ = false;
};
HF_TYPE(ShopLotList, "Developer.Shop.ShopLotList", HF_BASES(framework::UIContainer), .module = "Game")
HF_RECORD_DERIVED(ShopLotList, framework::UIContainer, content, prices, limits, promos, buyWindow)

}  // namespace game::shop
