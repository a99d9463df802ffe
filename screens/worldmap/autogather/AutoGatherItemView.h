#pragma once
// One drawn item of a gathering's result: its icon, its count and a tick mark
// that a tap turns off and on again (the entity tells the controller), with a
// short flash as it appears. Made from the result panel's template.
//
// The flash moves the flash image's colour towards colour A while its alpha
// is below 0.5, then towards colour B until the alpha reaches 0, by
// frame time × flash speed of the remaining way each frame. A step smaller
// than one display level (1/255) lands on the target, so a flash always ends.

#include "game/map/autogather/AutoGatherEntities.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}

namespace game::worldmap {

class AutoGatherItemView : public platform::Behaviour {
    HF_TYPE_BODY(AutoGatherItemView)
public:
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Image> flash;
    platform::Color flashColorA{1, 1, 1, 1};
    platform::Color flashColorB{1, 1, 1, 0};
    float flashSpeed = 6;
    platform::WeakRef<platform::GameObject> tickMark;
    platform::WeakRef<platform::Text> countLabel;
    platform::WeakRef<platform::Button> button;

    void Initialize(AutoGatherItemPtr item);
    void Tap();
    const AutoGatherItemPtr& Item() const { return item_; }

    // The flash of `view`, a step a frame; ends at once without a flash image.
    static platform::Routine ShowFlash(platform::WeakRef<AutoGatherItemView> view);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTick();

    AutoGatherItemPtr item_;
};
HF_TYPE(AutoGatherItemView, "Scripts.Map.AutoGather.AutoGatherItemView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(AutoGatherItemView, icon, flash, flashColorA, flashColorB, flashSpeed, tickMark, countLabel, button)

}  // namespace game::worldmap
