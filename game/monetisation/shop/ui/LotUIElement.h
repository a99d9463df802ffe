#pragma once
// A lot's name, description and icon. The icon sprite is looked up by the
// lot's Icon name among the element's sprites; an empty Icon is a content
// fault, logged, and hides the icon. Re-enabling the element shows its lot
// again.

#include <string>
#include <vector>

#include "game/monetisation/shop/ui/BaseLotUIElement.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace game {

class LotUIElement : public BaseLotUIElement {
    HF_TYPE_BODY(LotUIElement)
public:
    static constexpr const char* kTag = "[LotUIElement]";

    std::vector<platform::Sprite*> sprites;
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::Text> descriptionText;
    platform::WeakRef<platform::Image> icon;

    void InitializeLot(LotEntity& lot) override;

protected:
    void Initialize() override;
    void Subscribe() override;

private:
    void Show(const LotConfig& lot);
};
HF_TYPE(LotUIElement, "Scripts.Shop.View.LotUIElement", HF_BASES(BaseLotUIElement), .module = "Game")
HF_RECORD_DERIVED(LotUIElement, BaseLotUIElement, sprites, nameText, descriptionText, icon)

}  // namespace game
