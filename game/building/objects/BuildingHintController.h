#pragma once
// The hint panel of the building screen: the icon changes at once, the text
// appears after the hint's delay.

#include <string>

#include "platform/codec/Record.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BuildingHintController : public platform::Behaviour {
    HF_TYPE_BODY(BuildingHintController)
public:
    platform::WeakRef<platform::Text> Label;
    std::string Text;
    float Delay = 0.0f;
    platform::Sprite* GoodIcon = nullptr;
    platform::Sprite* BadIcon = nullptr;
    platform::WeakRef<platform::Image> IconImage;

    void ShowHint(std::string text, float delay, bool isGood);
    void HideBuildingHint();

private:
    void Display();
};
HF_TYPE(BuildingHintController, "Survival.Building.BuildingHintController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(BuildingHintController, Label, Text, Delay, GoodIcon, BadIcon, IconImage)

} // namespace game
