#pragma once
// Binds lot cells' price buttons: each bound cell gets a key, shows its lot's
// currency, price and discount, and raises BuyClicked with the lot id when
// tapped; a change of the lot rewrites the buttons of that lot's cells only.
// When the lot's price cannot be found the lot's buttons are hidden.

#include <cstdint>
#include <map>

#include "framework/views/UIContainer.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/ui/LotKeyIndex.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class PurchaseUIElement;

class PurchaseUIController : public framework::UIPanel, public framework::IControllerHandler<PurchaseController> {
    HF_TYPE_BODY(PurchaseUIController)
public:
    static constexpr const char* kTag = "[PurchaseUIController]";

    PurchaseUIController();

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIPanel::ListControllerHandlers(list);
        list.Add<PurchaseController>(*this);
    }

    // The key of the cell, or -1 when it has no price button or the lot has no price.
    int Bind(framework::UIContainer& container, LotEntity& lot);
    // The cell of the key, or null for a key not bound.
    framework::UIContainer* Unbind(int key);
    // Rewrites the cells of every lot.
    void RefreshAll();

    platform::Event<std::int32_t> BuyClicked{platform::EventErrorPolicy::LogAndContinue};

    const std::set<int>& KeysOf(std::int32_t lotId) const { return keys_.KeysOf(lotId); }

protected:
    void OnDestroy() override;

private:
    struct Entry {
        platform::WeakRef<framework::UIContainer> container;
        std::int32_t lotId = 0;
    };

    void OnLotChanged(LotEntity& lot);
    std::optional<PurchaseOption> PriceOf(const LotEntity& lot) const;
    static void Write(PurchaseUIElement& button, const LotEntity& lot, const PurchaseOption& info);

    LotKeyIndex keys_;
    std::map<int, Entry> entries_;
};
HF_TYPE(PurchaseUIController, "Scripts.Shop.View.PurchaseUIController", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(PurchaseUIController, framework::UIPanel)

}  // namespace game
