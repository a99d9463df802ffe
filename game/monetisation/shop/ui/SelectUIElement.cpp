/*
 * Writes one option's data into whichever widgets the view has and turns button clicks into a
 * stored action. The setters are independent of each other, and on a reused view they overwrite
 * what the last option left, so a caller has to set each part again. Subscribe and Unsubscribe
 * attach and detach the button listener, with listening_ recording which state holds.
 */
#include "game/monetisation/shop/ui/SelectUIElement.h"

#include <charconv>

#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {
namespace {

void Show(const platform::WeakRef<platform::GameObject>& object, bool state) {
    if (platform::GameObject* target = object.Get()) target->SetActive(state);
}

}  // namespace


SelectUIElement& SelectUIElement::SetCount(const std::string& text) {
    platform::Text* count = countText.Get();
    if (!count) return *this;
    count->SetText("x" + text);
    if (!countHasSpriteAsset) return *this;
    // Text that does not start with a number, or one too large for an int, leaves n at 0 and so
    // gets the grey box. "7" becomes code 2 and the green sprite followed by "x7"; "10" already
    // gets orange.
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    std::int32_t code = 3;
    const char* prefix = "<sprite name=Orange_Icon_Box>";
    if (n < 5) {
        code = 1;
        prefix = "<sprite name=Grey_Icon_Box>";
    } else if (n < 10) {
        code = 2;
        prefix = "<sprite name=Green_Icon_Box>";
    }
    // Reset first, so that a code without a preset falls back to the default gradient and does not
    // keep the previous box's. The first matching preset wins.
    countGradient_ = TextGradient{};
    for (const TextGradient& preset : boxPresets)
        if (preset.Color == code) {
            countGradient_ = preset;
            break;
        }
    count->SetText(std::string(prefix) + "x" + text);
    count->color = countGradient_.TopLeft;
    return *this;
}

SelectUIElement& SelectUIElement::SetPrice(const std::string& text) {
    if (platform::Text* price = priceText.Get()) price->SetText(text);
    return *this;
}

SelectUIElement& SelectUIElement::SetCurrencyLabel(const std::string& term) {
    if (platform::Localize* label = currencyLabel.Get()) label->SetTerm(term);
    return *this;
}

SelectUIElement& SelectUIElement::SetIcon(const platform::Sprite* sprite) {
    if (platform::Image* image = icon.Get()) image->sprite = const_cast<platform::Sprite*>(sprite);
    return *this;
}

SelectUIElement& SelectUIElement::SetDescription(const std::string& term) {
    if (platform::Localize* text = description.Get()) text->SetTerm(term);
    return *this;
}

SelectUIElement& SelectUIElement::SetClickAction(std::function<void()> action) {
    clickAction_ = std::move(action);
    return *this;
}

SelectUIElement& SelectUIElement::SetDiscount(bool shown, const std::string& percent) {
    Show(discountObject, shown);
    Show(discountBadge, shown);
    if (shown)
        if (platform::Text* text = discountText.Get()) text->SetText(percent);
    return *this;
}

SelectUIElement& SelectUIElement::SetOldPrice(const std::string& text) {
    platform::Text* old = oldPriceText.Get();
    if (!old) return *this;
    // An empty text hides the object and leaves the old string in it, unseen until a new price is
    // set.
    old->GetGameObject().SetActive(!text.empty());
    if (!text.empty()) old->SetText(text);
    return *this;
}

SelectUIElement& SelectUIElement::SetGift(bool shown, const platform::Sprite* sprite, std::int32_t count) {
    Show(giftObject, shown);
    // The gift widgets below are skipped without a gift object. With one, they are updated even
    // while the gift is hidden, which is how the hidden colour and frame get applied.
    if (!giftObject) return *this;
    if (platform::Image* background = giftBackground.Get()) background->color = shown ? giftShownColor : giftHiddenColor;
    if (platform::Image* frame = giftFrame.Get()) frame->sprite = shown ? giftShownFrame : giftHiddenFrame;
    if (platform::Image* image = giftIcon.Get()) image->sprite = const_cast<platform::Sprite*>(sprite);
    if (platform::Localize* label = giftLabel.Get()) label->SetTerm(kGiftTerm);
    if (platform::Text* text = giftCount.Get()) text->SetText("x" + std::to_string(count));
    return *this;
}

void SelectUIElement::OnClick() {
    if (clickAction_) clickAction_();
}

void SelectUIElement::Subscribe() {
    framework::UIPanel::Subscribe();
    // The flag stops a second Subscribe from adding the listener twice, which would run the action
    // twice per click. If the button is missing, the flag stays false and a later call can still
    // attach.
    if (platform::Button* b = button.Get(); b && !listening_) {
        b->onClick.AddListener({this, &SelectUIElement::OnClick});
        listening_ = true;
    }
}

void SelectUIElement::StopListening() {
    // The listener holds a plain pointer to this view, so it has to be removed before the view
    // goes away. OnDestroy therefore calls this too, and a repeated call finds the flag cleared
    // and does nothing.
    if (platform::Button* b = button.Get(); b && listening_) b->onClick.RemoveListener({this, &SelectUIElement::OnClick});
    listening_ = false;
}

void SelectUIElement::Unsubscribe() {
    StopListening();
    framework::UIPanel::Unsubscribe();
}

void SelectUIElement::OnDestroy() {
    StopListening();
    clickAction_ = nullptr;
}

}  // namespace game
