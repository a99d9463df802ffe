/*
 * Keeps a HUD button in step with the Next Day manager's state. Awake finds the manager once and
 * connects to its events, which show, hide or redraw the button; enabling it, resuming the app and
 * window events redraw it too. Each redraw goes through Refresh, which reads the manager's state
 * afresh instead of keeping a copy. Without a manager the redraws do nothing, while a click still
 * works.
 */
#include "screens/hud/nextday/NextDayTimerButton.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/state/TutorialManager.h"
#include "game/progression/nextday/NextDayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/nextday/NextDayViews.h"
#include "screens/hud/widgets/PulseScale.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/WindowEvents.h"

namespace game::hud {
namespace {
void Show(const platform::WeakRef<platform::GameObject>& object, bool on) {
    if (platform::GameObject* go = object.Get()) go->SetActive(on);
}
}  // namespace

void NextDayTimerButton::Awake() {
    NextDayManager* manager = FindNextDayManager();
    manager_ = manager;
    if (auto* button = GetGameObject().GetComponent<platform::Button>())
        button->onClick.AddListener(platform::Delegate<void()>(this, &NextDayTimerButton::OnClick));
    if (manager) {
        platform::WeakRef<NextDayTimerButton> self(this);
        // The state is checked again because the event alone is not taken as proof that the event
        // runs. The connections are made in Awake and not in OnEnable, so they still exist after
        // OnEnable has hidden the object and can bring it back.
        changed_ = manager->EventIsActivated.Connect([self] {
            NextDayTimerButton* button = self.Get();
            NextDayManager* m = button ? button->manager_.Get() : nullptr;
            if (button && m && m->State().IsActive) button->GetGameObject().SetActive(true);
        });
        completed_ = manager->EventIsCompleted.Connect([self] {
            if (NextDayTimerButton* button = self.Get()) button->GetGameObject().SetActive(false);
        });
        ready_ = manager->RewardIsActivated.Connect([self] {
            if (NextDayTimerButton* button = self.Get()) button->Refresh();
        });
    }
    if (GameCore* core = GameCore::Instance(); core && core->Bus()) {
        // The bus is given a plain this, so OnDestroy has to unsubscribe. bus_ remembers which bus
        // was used and, being weak, reads null if that bus goes first.
        core->Bus()->Subscribe<WindowEvent>(this, &NextDayTimerButton::OnWindowEvent);
        bus_ = core->Bus();
    }
}

// The button shows only while the event runs (its state change shows it).
void NextDayTimerButton::OnEnable() {
    NextDayManager* manager = manager_.Get();
    if (!manager) return;
    if (manager->State().IsActive)
        Refresh();
    else
        GetGameObject().SetActive(false);
}

void NextDayTimerButton::OnApplicationPause(bool paused) {
    if (!paused) Refresh();
}

void NextDayTimerButton::OnWindowEvent(const WindowEvent& /*e*/) { Refresh(); }

void NextDayTimerButton::Refresh() {
    NextDayManager* manager = manager_.Get();
    if (!manager) return;
    const INextDayState& state = manager->State();
    if (!state.IsActive) {
        Show(timerObject, false);
        Show(readyObject, true);
    } else if (!state.IsReady) {
        Show(timerObject, true);
        Show(readyObject, false);
        // Waiting is the one state that sets the label. It gets the time left as of this call, so
        // a resume after a pause gives it a fresh value.
        if (TimerText* label = timer.Get()) label->Set(manager->GetTimeUntilReward());
    } else {
        Show(timerObject, false);
        Show(readyObject, true);
        if (PulseScale* p = pulse.Get()) p->StartPulse();
    }
}

void NextDayTimerButton::OnClick() {
    if (platform::AudioClip* clip = clickSound.Get()) audio::AudioManager::PlayAudioClip(clip);
    GameCore* core = GameCore::Instance();
    // Skipped once the tutorial counts as completed, so later clicks just play the sound.
    if (TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr;
        tutorial && !tutorial->IsMailBoxBarMiniTutorialCompleted())
        tutorial->CompleteMailBoxBarMiniTutorial();
}

void NextDayTimerButton::OnDestroy() {
    changed_.Disconnect();
    completed_.Disconnect();
    ready_.Disconnect();
    if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<WindowEvent>(this, &NextDayTimerButton::OnWindowEvent);
    bus_.Reset();
}

}  // namespace game::hud
