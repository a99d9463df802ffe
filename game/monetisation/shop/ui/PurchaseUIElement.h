#pragma once
// The price button of a lot cell: its price and old price texts, the discount
// badge, the currency icons and label, and the buttons that run the click
// action the binders combine. Texts pass through the chosen text case; a blank
// value hides its text. The ads label follows the ads-disabled switch of the
// placement rewards, so the button listens to their updates while enabled.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/views/UIPanel.h"
#include "game/monetisation/placements/PlacementRewardController.h"
#include "game/monetisation/shop/ShopRows.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace game {

// Scenes store these numbers.
enum class TextCase : std::int32_t { DontModify = 0, ToUpper = 1, ToLower = 2, ToUpperFirst = 3, ToTitle = 4 };

class PurchaseUIElement : public framework::UIPanel, public framework::IControllerHandler<PlacementRewardController> {
    HF_TYPE_BODY(PurchaseUIElement)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIPanel::ListControllerHandlers(list);
        list.Add<PlacementRewardController>(*this);
    }

    std::vector<platform::WeakRef<platform::Text>> priceTexts;
    std::vector<platform::WeakRef<platform::Text>> oldPriceTexts;
    std::vector<platform::WeakRef<platform::Text>> discountTexts;
    std::vector<platform::WeakRef<platform::Text>> labelTexts;
    std::vector<platform::WeakRef<platform::GameObject>> discountObjects;
    std::vector<platform::WeakRef<platform::GameObject>> noDiscountObjects;
    std::vector<platform::WeakRef<platform::GameObject>> goldIcons;
    std::vector<platform::WeakRef<platform::GameObject>> realIcons;
    std::vector<platform::WeakRef<platform::GameObject>> adsIcons;
    std::vector<platform::WeakRef<platform::Button>> buttons;
    std::string goldTerm;
    std::string realTerm;
    std::string adsTerm;
    std::string adsDisabledTerm = "Advertisments/Take";
    TextCase textCase = TextCase::DontModify;

    // Run by every button click while the panel is enabled; binders set and clear it.
    std::function<void()> clickAction;

    void SetCurrency(CurrencyType currency);
    CurrencyType Currency() const { return currency_; }
    void SetDiscount(std::optional<float> fraction);
    void SetPriceText(const std::string& value);
    void SetOldPriceText(const std::string& value);
    // Writes one text in the text case; a missing text is skipped, a blank value hides it.
    void SetText(platform::Text* text, const std::string& value) const;

    // A fraction as a percent in at most seven significant digits (0.3 gives "30").
    static std::string PercentText(float fraction);
    static std::string ApplyCase(TextCase textCase, const std::string& value);

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    void OnClick();
    void Listen();
    void StopListening();

    CurrencyType currency_ = CurrencyType::Real;
    bool buttonsBound_ = false;
    platform::Connection placementsUpdated_;
};
HF_TYPE(PurchaseUIElement, "Scripts.Shop.View.PurchaseUIElement", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(PurchaseUIElement, framework::UIPanel, priceTexts, oldPriceTexts, discountTexts, labelTexts,
                  discountObjects, noDiscountObjects, goldIcons, realIcons, adsIcons, buttons, goldTerm, realTerm,
                  adsTerm, adsDisabledTerm, textCase)

}  // namespace game
