/*
 * Runs a reputation shop from two item collections that the window owns, one for the goods on
 * offer and one for the basket. OpenShop, raised by the controller's ShopStateChanged, shows the
 * window and fills the shop from the controller's price list. The bound collection events lead
 * through Changed to Repaint, which prices both collections and sets the buy button from the
 * basket's total. Buy leaves the purchase to the controller, whose BalanceChanged brings the new
 * reputation back to Repaint. The trigger at the end does not call the window to open or close it:
 * it publishes the wanted state on the event bus.
 */
#include "screens/inventory/raiders/RaiderShopWindow.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryItemUtility.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/progression/raiders/RaiderEvents.h"
#include "game/progression/raiders/RaiderShareController.h"
#include "game/progression/raiders/ReputationPurchasesController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

RaiderShopWindow::RaiderShopWindow()
    : shop_(std::make_unique<ItemCollectionBase>()), basket_(std::make_unique<ItemCollectionBase>()) {}

// Defined here because the header only forward-declares ItemCollectionBase, and the unique_ptr
// members need the complete type to delete it.
RaiderShopWindow::~RaiderShopWindow() = default;

// Each collection gets its name, flags and size before its own Awake. The handlers are bound last,
// so nothing raised during this set-up reaches Repaint.
void RaiderShopWindow::Awake() {
    shop_->collectionName = kShopName;
    shop_->ignoreGridBounds = true;
    shop_->canHoldCurrencies = false;
    shop_->InitialCollectionSize(shopSlots);
    shop_->Awake();
    basket_->collectionName = kBasketName;
    basket_->ignoreGridBounds = true;
    basket_->canHoldCurrencies = false;
    basket_->InitialCollectionSize(basketSlots);
    basket_->Awake();
    Bind(true);
}

void RaiderShopWindow::Start() { Repaint(CurrentReputation()); }

// Unbinding comes first, so that emptying the collections cannot call back into Repaint while the
// window is being torn down.
void RaiderShopWindow::OnDestroy() {
    Bind(false);
    ClearCollection(*shop_);
    ClearCollection(*basket_);
}

// Adds or removes all handlers in one place; the two branches must list the same ones. The bound_
// guard makes a repeated call do nothing, so no handler is added twice. A controller or button
// that is already gone is skipped.
void RaiderShopWindow::Bind(bool add) {
    if (add == bound_) return;
    bound_ = add;
    ReputationPurchasesController* shop = controller.Get();
    const platform::Delegate<void()> buy(this, &RaiderShopWindow::Buy);
    if (add) {
        for (ItemCollectionBase* collection : {shop_.get(), basket_.get()}) {
            collection->OnAddedItem.Add({this, &RaiderShopWindow::OnAdded});
            collection->OnSwappedItems.Add({this, &RaiderShopWindow::OnMoved});
        }
        // A merge changes stack sizes inside the basket, and with them the prices and the total.
        basket_->OnMergedSlots.Add({this, &RaiderShopWindow::OnMoved});
        if (shop) {
            shop->ShopStateChanged.Add({this, &RaiderShopWindow::OpenShop});
            shop->BalanceChanged.Add({this, &RaiderShopWindow::Repaint});
        }
        if (platform::Button* button = buyButton.Get()) button->onClick.AddListener(buy);
    } else {
        for (ItemCollectionBase* collection : {shop_.get(), basket_.get()}) {
            collection->OnAddedItem.Remove({this, &RaiderShopWindow::OnAdded});
            collection->OnSwappedItems.Remove({this, &RaiderShopWindow::OnMoved});
        }
        basket_->OnMergedSlots.Remove({this, &RaiderShopWindow::OnMoved});
        if (shop) {
            shop->ShopStateChanged.Remove({this, &RaiderShopWindow::OpenShop});
            shop->BalanceChanged.Remove({this, &RaiderShopWindow::Repaint});
        }
        if (platform::Button* button = buyButton.Get()) button->onClick.RemoveListener(buy);
    }
}

void RaiderShopWindow::OnAdded(const std::vector<InventoryItemBase*>&, std::uint32_t, bool) { Changed(); }

void RaiderShopWindow::OnMoved(ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t) { Changed(); }

// The collection events carry no reputation, so the current one is read for each repaint.
void RaiderShopWindow::Changed() { Repaint(CurrentReputation()); }

// Without a UIWindow component, the game object's own active state decides.
bool RaiderShopWindow::IsVisible() const {
    if (const auto* window = GetComponent<windows::UIWindow>()) return window->IsVisible();
    return GetGameObject().ActiveInHierarchy();
}

// Empties the collection and destroys its items. The pointers are gathered before Clear, since the
// slots are the only place here to find them, and the items are destroyed only once no slot refers
// to them. Without a current ItemWorld the slots are just cleared.
void RaiderShopWindow::ClearCollection(ItemCollectionBase& collection) {
    std::vector<InventoryItemBase*> items;
    for (std::uint32_t slot = 0; slot < collection.CollectionSize(); ++slot)
        if (InventoryItemBase* item = collection.Item(slot).item()) items.push_back(item);
    collection.Clear(true);
    if (ItemWorld* world = ItemWorld::Current())
        for (InventoryItemBase* item : items) world->Destroy(item);
}

// Closing only hides the window: both collections keep their items until the next opening or
// OnDestroy clears them. The reputation passed in is the one painted at the end.
void RaiderShopWindow::OpenShop(bool isActive, std::int32_t reputation) {
    auto* window = GetComponent<windows::UIWindow>();
    if (!isActive) {
        if (window) window->Hide();
        return;
    }
    if (window) window->Show();
    // Views under a window first shown now have not started: they are bound here,
    // so that the price labels written below are not repainted over.
    if (ItemCollectionView* view = shopView.Get(); view && view->Collection() != shop_.get()) view->Bind(*shop_);
    if (ItemCollectionView* view = basketView.Get(); view && view->Collection() != basket_.get()) view->Bind(*basket_);
    ReputationPurchasesController* shop = controller.Get();
    // Without a controller the price list is empty, so the shop opens with no goods.
    const ReputationPurchasesController::SalePrices prices =
        shop ? shop->GetSalePrices() : ReputationPurchasesController::SalePrices{};
    // The goods on show are the shop's own copies: the basket's leftovers go with them.
    ClearCollection(*shop_);
    ClearCollection(*basket_);
    // Only the id matters in this loop; PaintPrices asks the controller for the price when it
    // writes the labels.
    for (const auto& [id, price] : prices) {
        InventoryItemBase* item = InventoryItemUtility::CreateItem(ItemAmount(id, 1));
        // An unknown id is logged and skipped, so the rest of the offer is still laid out.
        if (!item) {
            platform::Log::Warning("[Raiders] the reputation shop offers the unknown item " + std::to_string(id), this);
            continue;
        }
        // The shop grows when the offer outnumbers its slots: with 12 slots, a 13th item finds
        // none empty, gets a negative index and has one slot added. The search is then repeated,
        // so the index cast below is not negative.
        if (shop_->FindFirstEmptySlot() < 0) shop_->AddSlots(1, false);
        shop_->SetItem(static_cast<std::uint32_t>(shop_->FindFirstEmptySlot()), item, true);
    }
    Repaint(reputation);
}

// Whole prices go through an integer, because %g keeps six significant digits and would print
// 1000000 as 1e+06. Other prices lose their trailing zeros, so 7.50 gives 7.5.
std::string RaiderShopWindow::PriceText(float price) {
    if (price == std::floor(price)) return std::to_string(static_cast<std::int64_t>(price));
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(price));
    return text;
}

// Writes the price of each stack into its slot label and returns the sum of the prices, each
// rounded down on its own. Three items at 2.5 show 7.5 and add 7; a further stack at 2.5 adds 2,
// for a total of 9 and not 10. The total is counted even where the view has no slot to show.
std::int32_t RaiderShopWindow::PaintPrices(ItemCollectionBase& collection, ItemCollectionView* view) {
    ReputationPurchasesController* shop = controller.Get();
    std::int32_t total = 0;
    for (std::uint32_t slot = 0; slot < collection.CollectionSize(); ++slot) {
        // The slot repaints itself before its label is written, so that the price is what stays in
        // the label.
        collection.Item(slot).Repaint();
        const InventoryItemBase* item = collection.Item(slot).item();
        if (!item || !shop) continue;
        const float price = shop->GetPurchasePrice(item->ID()) * static_cast<float>(item->CurrentStackSize());
        total += static_cast<std::int32_t>(std::floor(price));
        if (ItemCollectionSlotUI* shown = view ? view->ViewOf(slot) : nullptr)
            if (platform::Text* label = shown->amountText.Get()) {
                label->SetText(PriceText(price));
                // The label is switched on too, so that the price shows even if the label was
                // hidden.
                label->GetGameObject().SetActive(true);
            }
    }
    return total;
}

// The shop's total is ignored, as only the basket is paid for. The total is a whole number, so the
// tests for more than 0 and less than 1 are opposites: either the buy button or the empty-basket
// object is active. With a total of 9, the button can be pressed at a reputation of 9 but not at
// 8.
void RaiderShopWindow::Repaint(std::int32_t reputation) {
    PaintPrices(*shop_, shopView.Get());
    const std::int32_t total = PaintPrices(*basket_, basketView.Get());
    if (platform::Button* button = buyButton.Get()) {
        button->GetGameObject().SetActive(total > 0);
        button->interactable = reputation >= total;
    }
    if (platform::GameObject* empty = emptyBasket.Get()) empty->SetActive(total < 1);
    if (platform::Text* text = totalText.Get()) text->SetText(std::to_string(total));
    if (platform::Text* text = reputationText.Get()) text->SetText(std::to_string(reputation));
}

// The controller carries out the purchase; the window repaints when BalanceChanged or a collection
// event reaches it.
void RaiderShopWindow::Buy() {
    if (ReputationPurchasesController* shop = controller.Get()) shop->Purchase(*basket_);
}

namespace {

// Without a game manager or its bus, nothing is published.
void PublishShopState(bool isActive) {
    GameManager* manager = GameManager::Instance();
    if (framework::EventManager* bus = manager ? manager->Bus() : nullptr) bus->Publish(ReputationShopState(isActive, false));
}

}  // namespace

bool ReputationShopTrigger::OnTriggerUsed(platform::GameObject*) {
    PublishShopState(true);
    return false;
}

bool ReputationShopTrigger::OnTriggerUnUsed(platform::GameObject*) {
    PublishShopState(false);
    return false;
}

// The UIWindow is looked up on the shop window's own object; the result is null when the reference
// is empty or the object has no such component.
windows::UIWindow* ReputationShopTrigger::TriggerWindow() {
    RaiderShopWindow* window = shopWindow.Get();
    return window ? window->GetComponent<windows::UIWindow>() : nullptr;
}

}  // namespace game::inventory
