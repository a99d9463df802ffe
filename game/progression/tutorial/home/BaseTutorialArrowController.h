#pragma once
// A fading panel of an arrow and a short text, for the home tutorial's
// pointers. FadeIn first fades out whatever it shows, then runs its setup
// (turn, move, retext) and fades back in; a duration of 0 fades at one alpha a
// second.

#include <functional>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class CanvasGroup;
class Text;
class Transform;
}

namespace game {

class BaseTutorialArrowController : public platform::Behaviour {
    HF_TYPE_BODY(BaseTutorialArrowController)
public:
    platform::WeakRef<platform::CanvasGroup> canvasGroup;
    platform::WeakRef<platform::Text> Text;
    float FadeInDuration = 0.2f;
    float FadeOutDuration = 0.2f;

    platform::Transform* CachedTransform() const { return cached_; }
    float Alpha() const;

    platform::Routine FadeIn(std::function<void()> setup);
    platform::Routine FadeOut();
    void HideImmediately();

protected:
    void Awake() override;
    void SetAlpha(float alpha);

private:
    platform::Transform* cached_ = nullptr;
};
HF_TYPE(BaseTutorialArrowController, "Survival.Tutorial.BaseTutorialArrowController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BaseTutorialArrowController, canvasGroup, Text, FadeInDuration, FadeOutDuration)

}  // namespace game
