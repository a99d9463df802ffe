#pragma once
// The HUD's Next Day button: a countdown to the event's reward while it is
// waiting, the ready look with a pulse once the reward can be taken. It shows
// while the event runs and hides when it completes.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioClip;
class GameObject;
}

namespace framework {
class EventManager;
}

namespace game {
class NextDayManager;
struct WindowEvent;
}

namespace game::hud {

class PulseScale;
class TimerText;

class NextDayTimerButton : public platform::Behaviour {
    HF_TYPE_BODY(NextDayTimerButton)
public:
    platform::WeakRef<platform::AudioClip> clickSound;
    platform::WeakRef<TimerText> timer;
    platform::WeakRef<platform::GameObject> readyObject;
    platform::WeakRef<platform::GameObject> timerObject;
    platform::WeakRef<PulseScale> pulse;

    void Refresh();
    void OnClick();

    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void OnWindowEvent(const WindowEvent& e);
    platform::WeakRef<NextDayManager> manager_;
    platform::WeakRef<framework::EventManager> bus_;
    platform::Connection changed_, completed_, ready_;
};
HF_TYPE(NextDayTimerButton, "Survival.UI.NextDay.NextDayTimerButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(NextDayTimerButton, clickSound, timer, readyObject, timerObject, pulse)

}  // namespace game::hud
