#pragma once
// One purchase option in the buy window: amount, price, currency label, icon,
// description, discount badge with the old price, and the free gift. An
// amount on a count text that draws inline sprites also shows a box icon
// whose colour grows with the amount (grey below 5, green to 9, orange from
// 10), and takes that box's text gradient. Every setter returns the view so
// calls chain; a setter whose component is missing does nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Localize;
class Sprite;
class Text;
}  // namespace platform

namespace game {

// A box colour: 1 grey, 2 green, 3 orange; the four corners of its text gradient.
struct TextGradient {
    std::int32_t Color = 0;
    platform::Color TopLeft;
    platform::Color TopRight;
    platform::Color BottomLeft;
    platform::Color BottomRight;
    friend bool operator==(const TextGradient&, const TextGradient&) = default;
};
HF_RECORD(TextGradient, Color, TopLeft, TopRight, BottomLeft, BottomRight)

class SelectUIElement : public framework::UIPanel {
    HF_TYPE_BODY(SelectUIElement)
public:
    static constexpr const char* kGiftTerm = "Store/BuyWindow_GetFree";

    platform::WeakRef<platform::Localize> description;
    platform::WeakRef<platform::Text> priceText;
    platform::WeakRef<platform::Text> countText;
    // Whether the count text draws inline sprites (the box icons).
    bool countHasSpriteAsset = false;
    platform::WeakRef<platform::Localize> currencyLabel;
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::GameObject> discountObject;
    platform::WeakRef<platform::GameObject> discountBadge;
    platform::WeakRef<platform::Text> discountText;
    platform::WeakRef<platform::Text> oldPriceText;
    platform::WeakRef<platform::GameObject> giftObject;
    platform::WeakRef<platform::Image> giftIcon;
    platform::WeakRef<platform::Image> giftBackground;
    platform::WeakRef<platform::Image> giftFrame;
    platform::WeakRef<platform::Localize> giftLabel;
    platform::WeakRef<platform::Text> giftCount;
    platform::Color giftShownColor{1, 1, 1, 1};
    platform::Color giftHiddenColor{1, 1, 1, 1};
    platform::Sprite* giftShownFrame = nullptr;
    platform::Sprite* giftHiddenFrame = nullptr;
    std::vector<TextGradient> boxPresets;


    SelectUIElement& SetCount(const std::string& text);
    SelectUIElement& SetPrice(const std::string& text);
    SelectUIElement& SetCurrencyLabel(const std::string& term);
    SelectUIElement& SetIcon(const platform::Sprite* sprite);
    SelectUIElement& SetDescription(const std::string& term);
    SelectUIElement& SetClickAction(std::function<void()> action);
    SelectUIElement& SetDiscount(bool shown, const std::string& percent);
    SelectUIElement& SetOldPrice(const std::string& text);
    SelectUIElement& SetGift(bool shown, const platform::Sprite* sprite, std::int32_t count);

    // The gradient the count text took last (zero before any box).
    const TextGradient& CountGradient() const { return countGradient_; }

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    void OnClick();
    void StopListening();

    std::function<void()> clickAction_;
    TextGradient countGradient_;
    bool listening_ = false;
};
HF_TYPE(SelectUIElement, "Scripts.Shop.View.SelectUIElement", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(SelectUIElement, framework::UIPanel, description, priceText, countText, countHasSpriteAsset, currencyLabel, button, icon,
          discountObject, discountBadge, discountText, oldPriceText, giftObject, giftIcon, giftBackground, giftFrame,
          giftLabel, giftCount, giftShownColor, giftHiddenColor, giftShownFrame, giftHiddenFrame, boxPresets)

}  // namespace game
