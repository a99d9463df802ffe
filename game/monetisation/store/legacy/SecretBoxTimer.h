#pragma once
// The free secret box's countdown: one period (an hour) from StartTimer, shown
// as "05m 07s" while it runs and as the ready object once it is over. The end
// is saved under "SecretBoxTimer" (the minimum date while idle), so the wait
// goes on across restarts; an end more than one period ahead (a clock moved
// back) is cut to half a period from now.
//
// Saved ends are read and written only once the time service has its first
// reading: before it the clock reads the zero date, which would cut every
// saved end and store ends near the year 1. Until then the timer waits, shown
// as it last was.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace game::legacystore {

class SecretBoxTimer : public platform::Behaviour {
    HF_TYPE_BODY(SecretBoxTimer)
public:
    static constexpr const char* kSaveKey = "SecretBoxTimer";

    platform::WeakRef<platform::GameObject> readyObject;
    // Its parent object is the timer panel.
    platform::WeakRef<platform::Text> timerText;
    float period = 3600;

    void StartTimer();
    void StopTimer();

    bool IsRunning() const { return running_; }
    float Remaining() const { return remaining_; }
    // Whole minutes and seconds, seconds rounded half to even: 58.5 -> "00m 58s", 59.5 -> "01m 00s".
    static std::string Format(float remaining);

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void Update() override;

private:
    // Reads the saved end; false while the clock has no reading yet.
    bool Refresh();
    void Store();
    void ShowState();
    platform::GameObject* Panel() const;

    float remaining_ = 0;
    bool running_ = false;
    bool refreshPending_ = false;
};
HF_TYPE(SecretBoxTimer, "Survival.Store.SecretBoxTimer", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SecretBoxTimer, readyObject, timerText, period)

}  // namespace game::legacystore
