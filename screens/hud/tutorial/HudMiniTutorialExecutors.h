#pragma once
// The home HUD's one-step mini-tutorials: the status bars, the quest button
// and the shop button each highlight themselves once when asked (StartTip),
// and record that they have been shown; each removes itself when it starts
// if it is no longer needed. The reanimation element's tip waits for its own
// moment and is removed at start while its tutorial counts as done.

#include <cstdint>
#include <functional>

#include "game/core/events/TutorialHighlightEvents.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
}

namespace game {
struct LocationSceneStartedEvent;
struct PlayerHealthZeroEvent;
struct WindowEvent;
struct WindowMiniTutorialAbortedEvent;
}  // namespace game

namespace game::hud {

class HudMiniTutorialExecutor : public platform::Behaviour {
    HF_TYPE_BODY(HudMiniTutorialExecutor)
public:
    static constexpr float kDelay = 0.1f;
    using Callback = std::function<void()>;

    TutorialBubbleArgs Args;

    // Asks for the highlight of this element; `done` runs after the tap.
    void StartTip(Callback done = nullptr);

protected:
    virtual bool IsNeeded() const = 0;
    // The funnel steps its bubble reports, written before each request.
    virtual void WriteSteps(TutorialBubbleArgs&) const {}
    virtual void AfterTap() = 0;
    void Start() override;
};
HF_TYPE(HudMiniTutorialExecutor, "Survival.Tutorial.HudMiniTutorialExecutor", HF_BASES(platform::Behaviour),
        .module = "Screens")
HF_RECORD(HudMiniTutorialExecutor, Args)

class HealthBarMiniTutorialExecutor : public HudMiniTutorialExecutor {
    HF_TYPE_BODY(HealthBarMiniTutorialExecutor)
protected:
    bool IsNeeded() const override;
    void WriteSteps(TutorialBubbleArgs& args) const override;
    void AfterTap() override;
};
HF_TYPE(HealthBarMiniTutorialExecutor, "Survival.Tutorial.HealthBarMiniTutorialExecutor",
        HF_BASES(HudMiniTutorialExecutor), .module = "Screens")
HF_RECORD(HealthBarMiniTutorialExecutor, Args)

// Not needed while no quest is active either.
class QuestButtonMiniTutorialExecutor : public HudMiniTutorialExecutor {
    HF_TYPE_BODY(QuestButtonMiniTutorialExecutor)
protected:
    bool IsNeeded() const override;
    void WriteSteps(TutorialBubbleArgs& args) const override;
    void AfterTap() override;
};
HF_TYPE(QuestButtonMiniTutorialExecutor, "Survival.Tutorial.QuestButtonMiniTutorialExecutor",
        HF_BASES(HudMiniTutorialExecutor), .module = "Screens")
HF_RECORD(QuestButtonMiniTutorialExecutor, Args)

// Shown only while the next-day event runs; the tap first tells the event
// its tutorial step is over, then records the tip.
class ShopButtonMiniTutorial : public HudMiniTutorialExecutor {
    HF_TYPE_BODY(ShopButtonMiniTutorial)
public:
    std::int32_t Step = 2;

protected:
    bool IsNeeded() const override;
    void AfterTap() override;
};
HF_TYPE(ShopButtonMiniTutorial, "Survival.Tutorial.ShopButtonMiniTutorial", HF_BASES(HudMiniTutorialExecutor),
        .module = "Screens")
HF_RECORD(ShopButtonMiniTutorial, Args, Step)

// The reanimation element's tip: its own target, and a scene object shown
// with it. It shows on a visit once the home tutorial is done, and when the
// player dies; a death while another highlight holds the screen leaves it
// pending until the next window closes or a window's highlight is cut short.
class ReanimatorMiniTutorialExecutor : public platform::Behaviour {
    HF_TYPE_BODY(ReanimatorMiniTutorialExecutor)
public:
    TutorialBubbleArgs Args;
    platform::WeakRef<platform::RectTransform> Target;
    platform::WeakRef<platform::GameObject> ShownObject;

    void ShowReanimatorTip();
    bool Started() const { return started_; }
    bool Pending() const { return pending_; }
    bool Listening() const { return subscribed_; }

    void OnVisit(const LocationSceneStartedEvent& e);
    void OnPlayerDied(const PlayerHealthZeroEvent& e);
    void OnWindowClosed(const WindowEvent& e);
    void OnWindowTutorialAborted(const WindowMiniTutorialAbortedEvent& e);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowIfPending();

    bool started_ = false;
    bool pending_ = false;
    bool subscribed_ = false;
};
HF_TYPE(ReanimatorMiniTutorialExecutor, "Survival.Tutorial.ReanimatorMiniTutorialExecutor",
        HF_BASES(platform::Behaviour), .module = "Screens")
HF_RECORD(ReanimatorMiniTutorialExecutor, Args, Target, ShownObject)

}  // namespace game::hud
