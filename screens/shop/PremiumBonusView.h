#pragma once
// One row of a premium bonus list: the bonus's icon and its short or long text.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Image;
class Text;
}

namespace game {
class IBonusViewEntity;
}

namespace game::shop {

class PremiumBonusView : public platform::Behaviour {
    HF_TYPE_BODY(PremiumBonusView)
public:
    platform::WeakRef<platform::Image> image;
    platform::WeakRef<platform::Text> text;

    void Repaint(bool longText, const IBonusViewEntity& entry);
};
HF_TYPE(PremiumBonusView, "Scripts.Shop.Premium.PremiumBonusView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PremiumBonusView, image, text)

} // namespace game::shop
