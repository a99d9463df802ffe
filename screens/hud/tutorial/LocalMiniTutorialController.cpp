#include "screens/hud/tutorial/LocalMiniTutorialController.h"

#include <utility>

#include "platform/runtime/Routine.h"
#include "platform/ui/RectTransform.h"

namespace game::hud {

void LocalMiniTutorialController::ShowSteps(std::vector<TutorialStepData> tutorialSteps,
                                            std::function<void()> completed) {
    StartRoutine(PlaySteps(std::move(tutorialSteps), std::move(completed)));
}

// The routine is this component's, so it ends with it; a target that died in
// the frame waited ends the tutorial at its step, as it does while showing.
platform::Routine LocalMiniTutorialController::PlaySteps(std::vector<TutorialStepData> steps,
                                                         std::function<void()> completed) {
    co_await platform::NextFrame();
    std::vector<platform::WeakRef<platform::RectTransform>> targets;
    std::vector<TutorialBubbleArgs> args;
    targets.reserve(steps.size());
    args.reserve(steps.size());
    for (TutorialStepData& step : steps) {
        targets.push_back(step.Target);
        args.push_back(std::move(step.Args));
    }
    // The delay travels with the request but nothing here waits for it.
    ShowTutorial(ShowMiniTutorialEvent(std::move(targets), std::move(args), std::move(completed), true, kDelay));
}

}  // namespace game::hud
