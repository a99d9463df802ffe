#pragma once
// The raiders' reputation shop window: the shop's offer laid out one of each
// item, with its price in the slot's amount label, and a basket the player
// drags goods into. The basket shows each stack's price and their total (the
// whole part of each price x stack, added up) against the reputation; the buy
// button shows once the basket holds something and can be pressed when the
// reputation covers the total. Opening lays out the current offer anew, with
// an empty basket.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/progression/raiders/ReputationPurchasesController.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "ui/general/ITriggerUseHandler.h"
#include "ui/general/ITriggerWindowContainer.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {
class ItemCollectionBase;
class InventoryItemBase;
}  // namespace game

namespace game::inventory {

class RaiderShopWindow : public platform::Behaviour {
    HF_TYPE_BODY(RaiderShopWindow)
public:
    static constexpr const char* kShopName = "ReputationShop";
    static constexpr const char* kBasketName = "ReputationBasket";

    std::uint32_t shopSlots = 12;
    std::uint32_t basketSlots = 6;
    platform::WeakRef<ReputationPurchasesController> controller;
    platform::WeakRef<ItemCollectionView> shopView;
    platform::WeakRef<ItemCollectionView> basketView;
    platform::WeakRef<platform::Button> buyButton;
    platform::WeakRef<platform::GameObject> emptyBasket;
    platform::WeakRef<platform::Text> reputationText;
    platform::WeakRef<platform::Text> totalText;

    RaiderShopWindow();
    ~RaiderShopWindow() override;

    ItemCollectionBase& Shop() const { return *shop_; }
    ItemCollectionBase& Basket() const { return *basket_; }
    bool IsVisible() const;

    void OpenShop(bool isActive, std::int32_t reputation);
    void Repaint(std::int32_t reputation);
    void Buy();
    // The price of a stack as the slot labels show it: 7.5, or 7 without decimals.
    static std::string PriceText(float price);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind(bool add);
    void OnAdded(const std::vector<InventoryItemBase*>&, std::uint32_t, bool);
    void OnMoved(ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t);
    void Changed();
    void ClearCollection(ItemCollectionBase& collection);
    std::int32_t PaintPrices(ItemCollectionBase& collection, ItemCollectionView* view);

    std::unique_ptr<ItemCollectionBase> shop_;
    std::unique_ptr<ItemCollectionBase> basket_;
    bool bound_ = false;
};
HF_TYPE(RaiderShopWindow, "Survival.Raiders.RaiderShopWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RaiderShopWindow, shopSlots, basketSlots, controller, shopView, basketView, buyButton, emptyBasket,
          reputationText, totalText)

// Tells the raiders' reputation shop that the player uses its stall (opening
// the shop window) or walks away from it (closing it). The trigger follows the
// shop's window, so closing the window releases the stall.
class ReputationShopTrigger : public platform::Behaviour,
                              public general::ITriggerUseHandler,
                              public general::ITriggerWindowContainer {
    HF_TYPE_BODY(ReputationShopTrigger)
public:
    platform::WeakRef<RaiderShopWindow> shopWindow;

    bool OnTriggerUsed(platform::GameObject* player) override;
    bool OnTriggerUnUsed(platform::GameObject* player) override;
    windows::UIWindow* TriggerWindow() override;
};
HF_TYPE(ReputationShopTrigger, "Survival.Raiders.ReputationShopTrigger", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ReputationShopTrigger, shopWindow)

}  // namespace game::inventory
