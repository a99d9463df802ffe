#pragma once
// The buy window: one option view per purchase option of a lot, ordered by
// amount, each with its price, currency label, icon, description, discount
// and gift; a tap reports (lot id, option id) to the choice handler. Inside a
// large lot view InitializeLot fills it with a handler that buys the option
// at once. Option views are cloned from the template into a pool and reused
// for the next lot. An option whose price cannot be found hides the window.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/patterns/StackPool.h"
#include "game/monetisation/shop/PurchaseAssetsController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/ui/BaseLotUIElement.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Localize;
}  // namespace platform

namespace game {

class SelectUIElement;
struct PurchaseOption;

class SelectPurchaseOptionUIController : public BaseLotUIElement,
                                         public framework::IControllerHandler<PurchaseController>,
                                         public framework::IControllerHandler<PurchaseAssetsController> {
    HF_TYPE_BODY(SelectPurchaseOptionUIController)
public:
    using ChoiceHandler = std::function<void(std::int32_t lotId, std::int32_t optionId)>;
    static constexpr const char* kTag = "[SelectPurchaseOptionUIController]";

    SelectPurchaseOptionUIController();
    ~SelectPurchaseOptionUIController() override;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        BaseLotUIElement::ListControllerHandlers(list);
        list.Add<PurchaseController>(*this);
        list.Add<PurchaseAssetsController>(*this);
    }

    platform::WeakRef<SelectUIElement> optionTemplate;
    platform::WeakRef<platform::GameObject> optionsParent;
    std::string realTerm = "Lots/RealValuePurchase";
    std::string goldTerm = "Lots/HardValuePurchase";
    std::string adsTerm = "Lots/AdsWatchPurchase";
    std::string lotNamePrefix = "Lots/Name_";
    platform::WeakRef<platform::Localize> lotName;

    void Initialize(LotEntity& lot, ChoiceHandler handler);
    void InitializeLot(LotEntity& lot) override;
    // The currency label term of a lot; empty for a currency without one.
    std::string CurrencyTerm(const LotConfig& lot) const;

    const std::vector<SelectUIElement*>& Shown() const { return shown_; }
    std::size_t CreatedViews() const { return created_; }

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    using ViewRef = platform::WeakRef<SelectUIElement>;

    void Fill(LotEntity& lot);
    SelectUIElement& MakeView(const PurchaseOption& info, const LotEntity& lot, std::int32_t optionId);
    ViewRef Create();
    void Choose(std::int32_t lotId, std::int32_t optionId);

    std::unique_ptr<framework::StackPool<ViewRef>> pool_;
    std::vector<SelectUIElement*> shown_;
    std::vector<ViewRef> shownRefs_;
    ChoiceHandler handler_;
    std::size_t created_ = 0;
};
HF_TYPE(SelectPurchaseOptionUIController, "Scripts.Shop.View.SelectPurchaseOptionUIController",
        HF_BASES(BaseLotUIElement), .module = "Game")
HF_RECORD_DERIVED(SelectPurchaseOptionUIController, BaseLotUIElement, optionTemplate, optionsParent, realTerm, goldTerm,
                  adsTerm, lotNamePrefix, lotName)

}  // namespace game
