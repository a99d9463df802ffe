#pragma once
// One tab button of the big item description: its picture and icon take the
// selected colour (white) or the unselected one (grey); a selected tab cannot
// be pressed again. A click tells OnClickTab with the tab's info and itself.

#include "game/crafting/description/DescriptorTabCatalog.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Image;
}

namespace game {

class DescriptorTabView : public platform::Behaviour {
    HF_TYPE_BODY(DescriptorTabView)
public:
    platform::WeakRef<platform::Image> picture;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Button> button;
    platform::Color selectedColor{1, 1, 1, 1};
    platform::Color unselectedColor{102 / 255.0f, 102 / 255.0f, 102 / 255.0f, 1};

    platform::Event<const DescriptorTabInfo&, DescriptorTabView&> OnClickTab{platform::EventErrorPolicy::LogAndContinue};

    void Initialize(const DescriptorTabInfo& descriptorTab);
    void SetSelected(bool selected);
    const DescriptorTabInfo& Info() const { return info_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked();
    DescriptorTabInfo info_;
};
HF_TYPE(DescriptorTabView, "Survival.Description.DescriptorTabView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DescriptorTabView, picture, icon, button, selectedColor, unselectedColor)

}  // namespace game
