#pragma once
// A piece of the tutorial bunker's HUD that the scenario keeps hidden until
// its step: SetActive shows or hides its object. MiniMapMark, the mini-map,
// slides in instead and cannot be hidden again.

#include <functional>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TutorialHideMark : public platform::Behaviour {
    HF_TYPE_BODY(TutorialHideMark)
public:
    virtual void SetActive(bool active);
};
HF_TYPE(TutorialHideMark, "Survival.Tutorial.TutorialHideMark", HF_BASES(platform::Behaviour), .module = "Game")

class MiniMapMark : public TutorialHideMark {
    HF_TYPE_BODY(MiniMapMark)
public:
    // Scene settings: the slide in seconds and its anchored x at both ends.
    float duration = 0.8f;
    float startX = -356.0f;
    float endX = -120.0f;

    std::function<void()> shown;

    void SetActive(bool active) override;
    // The anchored x at `elapsed` seconds into the slide (eased 3t² - 2t³).
    float SlideX(float elapsed) const;

private:
    platform::Routine Slide();
};
HF_TYPE(MiniMapMark, "Survival.Tutorial.MiniMapMark", HF_BASES(TutorialHideMark), .module = "Game")
HF_RECORD(MiniMapMark, duration, startX, endX)

} // namespace game
