#pragma once
// One where-to-find row: background, location picture tinted by the row's
// colour (hidden without a picture), label, and a click action run by its
// button while enabled.

#include <functional>
#include <string>

#include "game/items/description/DescriptionRows.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace game::inventory {

class WhereToFindView : public platform::Behaviour {
    HF_TYPE_BODY(WhereToFindView)
public:
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Image> background;
    platform::WeakRef<platform::Image> locationImage;
    platform::WeakRef<platform::Text> label;

    void Initialize(const WhereToFindParameters& parameters);
    // What a click of the button does (nothing without an action).
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void()> clickAction_;
};
HF_TYPE(WhereToFindView, "Survival.Description.WhereToFindView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(WhereToFindView, button, background, locationImage, label)

}  // namespace game::inventory
