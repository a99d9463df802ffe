#pragma once
// The daily reward window's walk of four hint bubbles, one per target of the
// scene: each step shows its bubble on its target, announces its shown code,
// waits until the player closes the highlight and announces its closed code
// (76 to 83). It runs when the panel starts, only when enabled in the scene.

#include <cstdint>
#include <vector>

#include "game/core/events/TutorialHighlightEvents.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class RectTransform;
}

namespace game::hud {

class TutorialHighlight;

struct DailyRewardTutorialStep {
    TutorialBubbleArgs args;
    TutorialStepId shownCode;
    TutorialStepId closedCode;
};

class DailyRewardTutorial : public platform::Behaviour {
    HF_TYPE_BODY(DailyRewardTutorial)
public:
    bool tutorialEnabled = false;
    platform::WeakRef<TutorialHighlight> highlight;
    platform::WeakRef<platform::GameObject> blocker;
    std::vector<platform::WeakRef<platform::RectTransform>> targets;

    static const std::vector<DailyRewardTutorialStep>& Steps();

    void Start() override;
    void OnDisable() override;

private:
    platform::Routine Walk();
    platform::Connection closed_;
    bool closedMark_ = false;
};
HF_TYPE(DailyRewardTutorial, "Survival.UI.DailyReward.DailyRewardTutorial", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(DailyRewardTutorial, tutorialEnabled, highlight, blocker, targets)

}  // namespace game::hud
