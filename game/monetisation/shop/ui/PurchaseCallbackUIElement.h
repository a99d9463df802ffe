#pragma once
// Tells the rest of a lot cell when its lot is bought or changes: Purchased
// follows the purchase controller's purchases of this lot while the element
// is enabled, Changed every change of the lot last given.

#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/ui/BaseLotUIElement.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PurchaseCallbackUIElement : public BaseLotUIElement, public framework::IControllerHandler<PurchaseController> {
    HF_TYPE_BODY(PurchaseCallbackUIElement)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        BaseLotUIElement::ListControllerHandlers(list);
        list.Add<PurchaseController>(*this);
    }

    void InitializeLot(LotEntity& lot) override;

    platform::Event<LotEntity&> Purchased{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<LotEntity&> Changed{platform::EventErrorPolicy::LogAndContinue};

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    platform::Connection purchased_;
    platform::Connection changed_;
};
HF_TYPE(PurchaseCallbackUIElement, "Scripts.Shop.View.PurchaseCallbackUIElement", HF_BASES(BaseLotUIElement),
        .module = "Game")
HF_RECORD_DERIVED(PurchaseCallbackUIElement, BaseLotUIElement)

}  // namespace game
