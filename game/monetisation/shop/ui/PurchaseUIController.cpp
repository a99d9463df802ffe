/*
 * Bind looks up the price, takes a key, writes the button and installs its click action; Unbind
 * takes these back. A change of a lot arrives through the key index at OnLotChanged, which looks
 * the price up again and rewrites or hides that lot's buttons, and RefreshAll runs the same path
 * for every lot of the purchase controller. The index and entries_ must hold the same keys.
 */
#include "game/monetisation/shop/ui/PurchaseUIController.h"

#include <exception>
#include <vector>

#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/ui/PurchaseUIElement.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Format.h"

namespace game {
namespace {

std::string PriceText(float price, const std::string& currency) {
    return platform::Format("{0} {1}", price, currency);
}

}  // namespace

PurchaseUIController::PurchaseUIController() : keys_([this](LotEntity& lot) { OnLotChanged(lot); }) {}

// A missing controller and a throwing lookup both end as nullopt, so callers have one failure case
// to handle.
std::optional<PurchaseOption> PurchaseUIController::PriceOf(const LotEntity& lot) const {
    const PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController();
    if (!purchases) return std::nullopt;
    try {
        return purchases->GetPriceInfo(lot);
    } catch (const std::exception& e) {
        platform::Log::Exception(e);
        return std::nullopt;
    }
}

void PurchaseUIController::Write(PurchaseUIElement& button, const LotEntity& lot, const PurchaseOption& info) {
    // Brings back a button that an earlier failed lookup had hidden.
    button.SetActive(true);
    button.SetCurrency(lot.Config().Currency);
    button.SetDiscount(info.Discount);
    // An ad or free lot has no price (the controller gives -1): its button
    // shows its label alone, not "-1".
    const CurrencyType currency = lot.Config().Currency;
    if (currency == CurrencyType::Ads || currency == CurrencyType::Free || info.Price < 0.0f) {
        // Blank values hide the price texts, including ones left from a lot shown before.
        button.SetPriceText("");
        button.SetOldPriceText("");
        return;
    }
    // With a price of 10 and a discounted price of 7, the price text shows 7 and the old price
    // text shows 10; without a discount the old price is blanked.
    if (info.Discount) {
        button.SetPriceText(PriceText(info.DiscountedPrice, info.Currency));
        button.SetOldPriceText(PriceText(info.Price, info.Currency));
    } else {
        button.SetPriceText(PriceText(info.Price, info.Currency));
        button.SetOldPriceText("");
    }
}

int PurchaseUIController::Bind(framework::UIContainer& container, LotEntity& lot) {
    PurchaseUIElement* button = container.FindPanel<PurchaseUIElement>();
    if (!button) return -1;
    // The price is found before a key is taken, so the failure path returns with no key or entry
    // to undo.
    const std::optional<PurchaseOption> info = PriceOf(lot);
    if (!info) {
        platform::Log::Error(platform::Format("Cant Get Purchase for LOT {0}", lot.LotId()));
        button->SetActive(false);
        return -1;
    }
    const int key = keys_.Add(lot);
    entries_[key] = Entry{platform::WeakRef<framework::UIContainer>(&container), lot.LotId()};
    Write(*button, lot, *info);
    // Captures the lot id by value, so a tap does not touch the lot. It also captures this
    // controller, which is why Unbind and OnDestroy clear the action.
    button->clickAction = [this, lotId = lot.LotId()] { BuyClicked.Invoke(lotId); };
    return key;
}

framework::UIContainer* PurchaseUIController::Unbind(int key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    framework::UIContainer* container = found->second.container.Get();
    // The cell may already be gone; its key and entry are removed all the same.
    if (container)
        if (PurchaseUIElement* button = container->FindPanel<PurchaseUIElement>()) button->clickAction = nullptr;
    keys_.Remove(key, found->second.lotId);
    entries_.erase(found);
    return container;
}

void PurchaseUIController::OnLotChanged(LotEntity& lot) {
    // One lookup serves all cells of the lot.
    const std::optional<PurchaseOption> info = PriceOf(lot);
    // A copy: a handler of the button may unbind cells.
    const std::vector<int> keys(keys_.KeysOf(lot.LotId()).begin(), keys_.KeysOf(lot.LotId()).end());
    for (int key : keys) {
        const auto found = entries_.find(key);
        // The key may have been unbound by an earlier turn of this loop.
        if (found == entries_.end()) continue;
        framework::UIContainer* container = found->second.container.Get();
        PurchaseUIElement* button = container ? container->FindPanel<PurchaseUIElement>() : nullptr;
        if (!button) continue;
        // Every button of the lot: a stale price must not stay on show.
        if (!info)
            button->SetActive(false);
        else
            Write(*button, lot, *info);
    }
}

void PurchaseUIController::RefreshAll() {
    const PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController();
    if (!purchases) return;
    for (const auto& [id, lot] : purchases->Lots())
        if (lot) OnLotChanged(*lot);
}

void PurchaseUIController::OnDestroy() {
    // Buttons belong to their cells, not to this controller, so their actions are cleared while
    // entries_ can still reach them.
    for (auto& [key, entry] : entries_)
        if (framework::UIContainer* container = entry.container.Get())
            if (PurchaseUIElement* button = container->FindPanel<PurchaseUIElement>()) button->clickAction = nullptr;
    entries_.clear();
    keys_ = LotKeyIndex();
}

}  // namespace game
