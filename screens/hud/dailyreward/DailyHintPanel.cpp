/*
 * Decides which first-time hint the home plays and keeps two from running together. Start, the
 * closing of the daily reward window and the first window closed after the home tutorial all lead
 * to TryShowHint, which picks the map hint first and the quest button's tip second. showing_ is
 * raised before either begins and lowered by that hint's completion callback. Both callbacks hold
 * the panel weakly, since they can run after it is destroyed.
 */
#include "screens/hud/dailyreward/DailyHintPanel.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/state/TutorialManager.h"
#include "game/progression/chesthunting/ChestHuntingManager.h"
#include "game/progression/dailyreward/DailyRewardEvents.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/dailyreward/DailyRewardWindow.h"
#include "screens/hud/tutorial/HudMiniTutorialExecutors.h"
#include "ui/windows/WindowEvents.h"

namespace game::hud {
namespace {

// While the home tutorial runs its script decides when the home's tips play
// (the quest button's tip after the first talk with Mia), and the daily reward
// window does not open by itself; the hints follow the daily reward after it.
bool HomeTutorialDone() {
    GameCore* core = GameCore::Instance();
    TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr;
    // A missing core or tutorial manager counts as completed, so the hints are not held back for
    // good.
    return !tutorial || tutorial->IsHomeTutorialCompleted();
}

// With no tutorial manager the tip counts as done, so it is not started where nothing could record
// it.
bool QuestTipDone() {
    GameCore* core = GameCore::Instance();
    TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr;
    return !tutorial || tutorial->IsQuestButtonTutorialCompleted();
}

ChestHuntingManager* Hunting() {
    GameCore* core = GameCore::Instance();
    return core ? core->GetChestHuntingManager() : nullptr;
}

// The default is the reverse of the two checks above: without a hunting manager no map hint is
// due.
bool MapHintDue() {
    ChestHuntingManager* hunting = Hunting();
    return hunting && hunting->IsMapTutorialAvailable();
}

}  // namespace

// Searches the scene only while the reference is empty and keeps the first window found. With none
// found it returns null, and TryShowHint goes on as if no window were open.
DailyRewardWindow* DailyHintPanel::Window() {
    if (!window.Get()) {
        const auto found = platform::FindObjectsOfType<DailyRewardWindow>(true);
        if (!found.empty()) window = platform::WeakRef<DailyRewardWindow>(found.front());
    }
    return window.Get();
}

void DailyHintPanel::Start() { TryShowHint(); }

void DailyHintPanel::TryShowHint() {
    if (showing_ || !HomeTutorialDone()) return;
    if (DailyRewardWindow* daily = Window(); daily && daily->IsOpen()) return;
    if (MapHintDue()) {
        // Raised before the routine starts, so a second call during its opening wait returns at
        // the first check.
        showing_ = true;
        StartRoutine(PlayMapHint());
        return;
    }
    if (!QuestTipDone()) StartQuestTip();
}

void DailyHintPanel::StartQuestTip() {
    QuestButtonMiniTutorialExecutor* tip = questButtonTip.Get();
    // showing_ is still down here, so a panel without a tip does not block later hints.
    if (!tip) return;
    showing_ = true;
    const platform::WeakRef<DailyHintPanel> self(this);
    tip->StartTip([self] {
        if (DailyHintPanel* panel = self.Get()) panel->showing_ = false;
    });
}

platform::Routine DailyHintPanel::PlayMapHint() {
    const platform::WeakRef<DailyHintPanel> self(this);
    co_await platform::WaitSeconds(kMapHintWait);
    // The panel may have been destroyed during the wait, so the weak reference is tested before
    // any member is read.
    if (!self.Get()) co_return;
    framework::EventManager* bus = bus_.Get();
    if (!bus) {
        // No request goes out, so no callback would lower the flag; it has to be lowered here.
        showing_ = false;
        co_return;
    }
    ShowMiniTutorialEvent request({mapHintTarget}, {mapHintArgs},
                                  [self] {
                                      if (DailyHintPanel* panel = self.Get()) panel->showing_ = false;
                                      // Completion is recorded even when the panel is already
                                      // gone, so a hint the player has tapped through is not
                                      // offered again.
                                      if (ChestHuntingManager* hunting = Hunting()) hunting->CompleteMapTutorial();
                                  },
                                  true, kMapHintDelay);
    request.requester = platform::WeakRef<platform::Object>(this);
    bus->Publish(request);
}

void DailyHintPanel::OnEnable() {
    GameCore* core = GameCore::Instance();
    framework::EventManager* bus = core ? core->Bus() : nullptr;
    if (!bus) return;
    // Kept so that OnDisable unsubscribes from the very bus used here, even if the core is gone or
    // has another one by then.
    bus_ = platform::WeakRef<framework::EventManager>(bus);
    if (!QuestTipDone() || !MapHintDue()) {
        bus->Subscribe<WindowEvent>(this, &DailyHintPanel::OnWindowClosed);
        hearsWindows_ = true;
    }
    bus->Subscribe<DailyRewardWindowClosedEvent>(this, &DailyHintPanel::OnDailyWindowClosed);
}

void DailyHintPanel::OnDisable() {
    framework::EventManager* bus = bus_.Get();
    if (!bus) return;
    // OnWindowClosed may already have dropped this subscription, hence the flag.
    if (hearsWindows_) bus->Unsubscribe<WindowEvent>(this, &DailyHintPanel::OnWindowClosed);
    hearsWindows_ = false;
    bus->Unsubscribe<DailyRewardWindowClosedEvent>(this, &DailyHintPanel::OnDailyWindowClosed);
}

void DailyHintPanel::OnWindowClosed(const WindowEvent&) {
    // Returns before unsubscribing, so closes during the home tutorial do not use up this one-time
    // listener.
    if (!HomeTutorialDone()) return;
    if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<WindowEvent>(this, &DailyHintPanel::OnWindowClosed);
    hearsWindows_ = false;
    // Through TryShowHint, so a due map hint still comes first and hints never overlap.
    TryShowHint();
}

// Unlike the window listener above, this one stays for as long as the panel is enabled.
void DailyHintPanel::OnDailyWindowClosed(const DailyRewardWindowClosedEvent&) { TryShowHint(); }

}  // namespace game::hud
