#pragma once
// A tutorial caption that fades in each time it is shown: its first image and
// the first text under it start transparent black, and every frame the
// image's colour moves a tenth of the way to white, the text following it,
// until the image is nine tenths opaque.

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Image;
class Text;
}

namespace game {

class TutorialTextController : public platform::Behaviour {
    HF_TYPE_BODY(TutorialTextController)
public:
    static constexpr float kStep = 0.1f;
    static constexpr float kShownAlpha = 0.9f;

    // One frame's move of every channel towards 1.
    static platform::Color Brighter(platform::Color colour);

    void OnEnable() override;
    void Update() override;

    bool Fading() const { return fading_; }

private:
    platform::WeakRef<platform::Image> image_;
    platform::WeakRef<platform::Text> text_;
    bool fading_ = false;
};
HF_TYPE(TutorialTextController, "Survival.Tutorial.TutorialTextController", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
