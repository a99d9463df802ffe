#pragma once
// A highlight controller of its own: it plays the steps it is handed, a frame
// after being asked, without the bus, the runner's queue or the count of open
// overlays. Like every controller it refuses steps while it still shows
// others (their callback does not run then).

#include <functional>
#include <vector>

#include "game/core/events/TutorialHighlightEvents.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/tutorial/MiniTutorialController.h"

namespace game::hud {

class LocalMiniTutorialController : public MiniTutorialController {
    HF_TYPE_BODY(LocalMiniTutorialController)
public:
    static constexpr float kDelay = 0.1f;

    void ShowSteps(std::vector<TutorialStepData> tutorialSteps, std::function<void()> completed);

private:
    platform::Routine PlaySteps(std::vector<TutorialStepData> steps, std::function<void()> completed);
};
HF_TYPE(LocalMiniTutorialController, "Survival.Tutorial.LocalMiniTutorialController",
        HF_BASES(MiniTutorialController), .module = "Screens")
HF_RECORD(LocalMiniTutorialController, overlay, maskImage, bubble)

}  // namespace game::hud
