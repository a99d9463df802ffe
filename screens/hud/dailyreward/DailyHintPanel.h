#pragma once
// Plays the home's first-time hints once the daily reward window is out of the
// way: the chest-hunting map hint while the hunt runs and its hint has not been
// seen (it is recorded as seen when the player taps through it), otherwise the
// quest button's tip until the tutorial records it. One hint at a time; the
// first window closed on the home also starts the quest button's tip. The
// daily reward window defaults to the one in the scene. Nothing plays while
// the home tutorial runs: its script plays the home's tips then.

#include "game/core/events/TutorialHighlightEvents.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
}
namespace framework {
class EventManager;
}

namespace game {
struct DailyRewardWindowClosedEvent;
struct WindowEvent;
}

namespace game::hud {

class DailyRewardWindow;
class QuestButtonMiniTutorialExecutor;

class DailyHintPanel : public platform::Behaviour {
    HF_TYPE_BODY(DailyHintPanel)
public:
    static constexpr float kMapHintWait = 0.2f;
    static constexpr float kMapHintDelay = 0.1f;

    platform::WeakRef<platform::RectTransform> mapHintTarget;
    TutorialBubbleArgs mapHintArgs;
    platform::WeakRef<QuestButtonMiniTutorialExecutor> questButtonTip;
    platform::WeakRef<DailyRewardWindow> window;

    bool IsShowing() const { return showing_; }
    // Plays the hint due, unless one plays or the daily reward window is open.
    void TryShowHint();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWindowClosed(const WindowEvent&);
    void OnDailyWindowClosed(const DailyRewardWindowClosedEvent&);
    void StartQuestTip();
    platform::Routine PlayMapHint();
    DailyRewardWindow* Window();
    platform::WeakRef<framework::EventManager> bus_;
    bool showing_ = false;
    bool hearsWindows_ = false;
};
HF_TYPE(DailyHintPanel, "Survival.UI.DailyReward.DailyHintPanel", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DailyHintPanel, mapHintTarget, mapHintArgs, questButtonTip, window)

}  // namespace game::hud
