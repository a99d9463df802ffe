#include "game/building/hud/TimedProgressBar.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/widgets/Slider.h"

namespace game {

void TimedProgressBar::Show() {
    if (requests_++ == 0) Restart();
}

void TimedProgressBar::Hide() {
    // Unpaired hides are ignored: a count below 0 would keep the next Show from showing.
    if (requests_ == 0) return;
    if (--requests_ == 0) Deactivate();
}

void TimedProgressBar::ForceHide() {
    requests_ = 0;
    Deactivate();
}

void TimedProgressBar::Restart() {
    GetGameObject().SetActive(true);
    if (platform::Slider* bar = slider.Get()) {
        bar->maxValue = duration;
        bar->SetValue(0.0f);
    }
    running_ = true;
}

void TimedProgressBar::Deactivate() { GetGameObject().SetActive(false); }

void TimedProgressBar::Update() {
    if (!running_) return;
    platform::Slider* bar = slider.Get();
    if (!bar) return;
    bar->SetValue(bar->Value() + platform::Time::deltaTime());
    if (bar->Value() < bar->maxValue) return;
    running_ = false;
    Completed.Invoke();
}

} // namespace game
