/*
 * A binder pushes price, discount and currency in through the setters, which write to every live
 * widget in the matching list. Clicks travel the other way, from the listed buttons through
 * OnClick to the binder's clickAction. The last currency is kept in currency_, so that Subscribe
 * and each placement update can rebuild the icons and label without the binder. Listen and
 * StopListening frame the enabled time and may be called repeatedly.
 */
#include "game/monetisation/shop/ui/PurchaseUIElement.h"

#include <cctype>

#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {
namespace {

void SetAll(const std::vector<platform::WeakRef<platform::GameObject>>& objects, bool state) {
    for (const auto& slot : objects)
        if (platform::GameObject* object = slot.Get()) object->SetActive(state);
}

// An empty string counts as blank, since the loop finds no other character. The unsigned char
// matters: std::isspace is undefined for negative values.
bool Blank(const std::string& value) {
    for (unsigned char c : value)
        if (!std::isspace(c)) return false;
    return true;
}

}  // namespace

// Gives the number alone, 0.25 becoming "25"; SetDiscount adds the percent sign.
std::string PurchaseUIElement::PercentText(float fraction) {
    return platform::Format("{0}", fraction * 100.0f);
}

std::string PurchaseUIElement::ApplyCase(TextCase textCase, const std::string& value) {
    std::string result = value;
    switch (textCase) {
        case TextCase::ToUpper:
            // Upper case is left to the text widget through a rich-text tag, while the other cases
            // change the characters themselves.
            return "<uppercase>" + value + "</uppercase>";
        case TextCase::ToLower:
            for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return result;
        case TextCase::ToUpperFirst:
            if (!result.empty()) result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
            return result;
        case TextCase::ToTitle: {
            bool start = true;
            for (char& c : result) {
                const auto u = static_cast<unsigned char>(c);
                c = static_cast<char>(start ? std::toupper(u) : std::tolower(u));
                // Tests u, the character before the case change, so a letter after white space
                // starts a new word: "big SALE" becomes "Big Sale".
                start = std::isspace(u) != 0;
            }
            return result;
        }
        case TextCase::DontModify:
        default:
            return result;
    }
}

void PurchaseUIElement::SetText(platform::Text* text, const std::string& value) const {
    if (!text) return;
    if (Blank(value)) {
        text->SetEnabled(false);
        return;
    }
    // Needed because an earlier blank value may have disabled this text.
    text->SetEnabled(true);
    text->SetText(ApplyCase(textCase, value));
}

void PurchaseUIElement::SetPriceText(const std::string& value) {
    for (const auto& slot : priceTexts) SetText(slot.Get(), value);
}

void PurchaseUIElement::SetOldPriceText(const std::string& value) {
    for (const auto& slot : oldPriceTexts) SetText(slot.Get(), value);
}

void PurchaseUIElement::SetCurrency(CurrencyType currency) {
    // Stored first, as Subscribe and placement updates call this again with the kept value.
    currency_ = currency;
    const std::string* term = nullptr;
    switch (currency) {
        case CurrencyType::Real: term = &realTerm; break;
        case CurrencyType::Gold: term = &goldTerm; break;
        case CurrencyType::Ads: {
            const PlacementRewardController* placements = IControllerHandler<PlacementRewardController>::GetController();
            // Without a placement controller the ordinary ads term is used.
            term = placements && placements->IsDisabledAd() ? &adsDisabledTerm : &adsTerm;
            break;
        }
        default: break;
    }
    // All three icon lists are set on each call, so icons of the former currency go off.
    SetAll(realIcons, currency == CurrencyType::Real);
    SetAll(goldIcons, currency == CurrencyType::Gold);
    SetAll(adsIcons, currency == CurrencyType::Ads);
    const std::string label = term ? platform::LocalizationManager::GetTranslation(*term) : std::string();
    for (const auto& slot : labelTexts)
        if (platform::Text* text = slot.Get()) text->SetText(label);
}

void PurchaseUIElement::SetDiscount(std::optional<float> fraction) {
    const std::string percent = fraction ? PercentText(*fraction) + "%" : std::string();
    for (const auto& slot : discountTexts)
        if (platform::Text* text = slot.Get()) text->SetText(percent);
    // The presence of a fraction decides which objects show, not its size; the two lists are
    // always opposite.
    SetAll(discountObjects, fraction.has_value());
    SetAll(noDiscountObjects, !fraction.has_value());
}

void PurchaseUIElement::OnClick() {
    // An unbound button has no action, and calling an empty std::function would throw.
    if (clickAction) clickAction();
}

void PurchaseUIElement::Subscribe() {
    framework::UIPanel::Subscribe();
    Listen();
    // Catches up with an ads switch that changed while the button was disabled and not listening.
    SetCurrency(currency_);
}

void PurchaseUIElement::Unsubscribe() {
    StopListening();
    framework::UIPanel::Unsubscribe();
}

void PurchaseUIElement::OnDestroy() {
    StopListening();
    clickAction = nullptr;
}

void PurchaseUIElement::Listen() {
    // The flag keeps a repeated call from adding the listener twice, which would run the action
    // twice per tap.
    if (!buttonsBound_) {
        for (const auto& slot : buttons)
            if (platform::Button* button = slot.Get()) button->onClick.AddListener({this, &PurchaseUIElement::OnClick});
        buttonsBound_ = true;
    }
    // Comes after the button binding, so a live placement connection does not keep the buttons
    // from being bound.
    if (placementsUpdated_.Connected()) return;
    if (PlacementRewardController* placements = IControllerHandler<PlacementRewardController>::GetController())
        placementsUpdated_ = placements->OnUpdated.Connect([this] { SetCurrency(currency_); });
}

void PurchaseUIElement::StopListening() {
    if (buttonsBound_)
        for (const auto& slot : buttons)
            if (platform::Button* button = slot.Get())
                button->onClick.RemoveListener({this, &PurchaseUIElement::OnClick});
    // Cleared so that the next Listen binds the buttons again.
    buttonsBound_ = false;
    placementsUpdated_.Disconnect();
}

}  // namespace game
