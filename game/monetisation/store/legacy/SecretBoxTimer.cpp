/*
 * Counts a wait down frame by frame and keeps its end as a saved date, so the time left can be
 * worked out anew from the clock. Refresh turns the saved end into running_ and remaining_, and
 * Store does the reverse. Update ticks between the two and drives the display. Enabling the object
 * or regaining focus reloads the end; disabling it or losing focus saves the end if the timer
 * runs.
 */
#include "game/monetisation/store/legacy/SecretBoxTimer.h"

#include <cmath>

#include "game/core/manager/GameManagerTimeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Numeric.h"
#include "platform/ui/widgets/Text.h"
#include "services/time/TimeService.h"

namespace game::legacystore {
namespace {

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

// There is no hour part, and rounding can carry into the minutes: 3599.7 gives 59 minutes and 60
// seconds, which becomes "60m 00s".
std::string SecretBoxTimer::Format(float remaining) {
    int minutes = static_cast<int>(std::floor(remaining / 60.0f));
    int seconds = static_cast<int>(platform::RoundHalfEven(std::fmod(static_cast<double>(remaining), 60.0)));
    if (seconds == 60) {
        seconds = 0;
        ++minutes;
    }
    return TwoDigits(minutes) + "m " + TwoDigits(seconds) + "s";
}

platform::GameObject* SecretBoxTimer::Panel() const {
    const platform::Text* text = timerText.Get();
    if (!text) return nullptr;
    platform::Transform* parent = text->GetGameObject().GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

bool SecretBoxTimer::Refresh() {
    if (!services::TimeService::HasTime()) {
        refreshPending_ = true;
        return false;
    }
    refreshPending_ = false;
    const platform::DateTime now = services::TimeService::UtcNow();
    platform::DateTime end = GameManagerTimeController::LoadDate(kSaveKey, platform::DateTime::MinValue());
    // With the default period of 3600, an end two hours ahead is replaced by one 1800 seconds from
    // now. It is saved at once, so the next load does not cut it again.
    if (end > now.AddSeconds(period)) {
        end = now.AddSeconds(period / 2);
        GameManagerTimeController::SaveDate(kSaveKey, end);
    }
    // The minimum date of an idle timer lands here too, so idle and finished waits take the same
    // path.
    if (!(end > now)) {
        StopTimer();
        return true;
    }
    running_ = true;
    remaining_ = static_cast<float>((end - now).TotalSeconds());
    return true;
}

void SecretBoxTimer::Store() {
    if (!services::TimeService::HasTime()) return;
    GameManagerTimeController::SaveDate(kSaveKey, services::TimeService::UtcNow().AddSeconds(remaining_));
}

void SecretBoxTimer::StartTimer() {
    if (platform::GameObject* ready = readyObject.Get()) ready->SetActive(false);
    if (platform::GameObject* panel = Panel()) panel->SetActive(true);
    running_ = true;
    remaining_ = period;
    // Store comes before Refresh because Refresh goes by the saved end: an old one already past
    // would stop the timer just started.
    Store();
    Refresh();
}

void SecretBoxTimer::StopTimer() {
    running_ = false;
    remaining_ = 0;
    if (services::TimeService::HasTime())
        GameManagerTimeController::SaveDate(kSaveKey, platform::DateTime::MinValue());
}

void SecretBoxTimer::OnEnable() { Refresh(); }

void SecretBoxTimer::OnDisable() {
    // An idle timer is not stored, since that would write the present time over the minimum date.
    if (running_) Store();
}

void SecretBoxTimer::OnApplicationFocus(bool focused) {
    if (focused)
        Refresh();
    else if (running_)
        Store();
}

void SecretBoxTimer::ShowState() {
    if (platform::GameObject* ready = readyObject.Get()) ready->SetActive(!running_);
    if (platform::GameObject* panel = Panel()) panel->SetActive(running_);
}

void SecretBoxTimer::Update() {
    if (refreshPending_) Refresh();
    ShowState();
    if (!running_) return;
    remaining_ -= platform::Time::deltaTime();
    if (remaining_ <= 0) {
        StopTimer();
        // The state was shown above as still running, so it is shown again to bring up the ready
        // object in this same frame.
        ShowState();
        return;
    }
    platform::GameObject* panel = Panel();
    if (platform::Text* text = timerText.Get(); text && panel && panel->ActiveInHierarchy())
        text->SetText(Format(remaining_));
}

}  // namespace game::legacystore
