#pragma once
// The mask window the home's tutorial steps open around a HUD control: the
// screen darkened but for an elliptic hole on the control, an arrow at it, and
// its own canvas one sorting order above the canvas that draws the control.
// Show and Close count it in and out of the runner's open highlights, and a
// window destroyed while shown counts itself out. It is the IClosable handed
// to whoever asked for a quest pointer tip.

#include <memory>

#include "game/core/events/TutorialHighlightEvents.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game::hud {

class TutorialHighlightWindow : public platform::Behaviour, public IClosable {
    HF_TYPE_BODY(TutorialHighlightWindow)
public:
    // Scene settings.
    platform::WeakRef<platform::GameObject> root;
    platform::WeakRef<platform::RectTransform> arrow;
    platform::WeakRef<platform::Canvas> canvas;

    // `angle` turns the arrow (degrees about the screen normal); `anchor` is
    // the arrow's pivot.
    void Show(const platform::RectTransform& target, float angle);
    void Show(const platform::RectTransform& target, float angle, platform::Vector2 anchor);
    void Close() override;
    bool IsOpen() const { return open_; }

    const platform::Material& MaskMaterial() const { return *material_; }
    void OnDestroy() override;

private:
    std::shared_ptr<platform::Material> material_ = std::make_shared<platform::Material>("Tutorial/EllipseMask");
    bool open_ = false;
};
HF_TYPE(TutorialHighlightWindow, "Survival.Tutorial.TutorialHighlightWindow", HF_BASES(platform::Behaviour),
        .module = "Screens")
HF_RECORD(TutorialHighlightWindow, root, arrow, canvas)

} // namespace game::hud
