/*
 * Runs the Next Day popup from binding to reward. Awake only joins the game manager's sections;
 * Load finds the Next Day manager and attaches the listeners, and the manager's activation event
 * then leads to Open. Open and Close work as a pair around open_: the first slows time and
 * announces the popup on the bus, the second restores time, grants the reward and announces the
 * closing. OnDestroy undoes the binding and leaves the sections.
 */
#include "screens/hud/nextday/NextDayWindow.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/player/time/TimeScaleController.h"
#include "game/progression/nextday/NextDayData.h"
#include "game/progression/nextday/NextDayEvents.h"
#include "game/progression/nextday/NextDayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "screens/hud/nextday/NextDayViews.h"
#include "screens/hud/tooltips/ItemTooltipView.h"
#include "screens/hud/widgets/ClickRelay.h"
#include "screens/hud/widgets/HoldPressButton.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/WindowEvents.h"

namespace game::hud {

void NextDayWindow::Awake() {
    if (GameManager* manager = GameManager::Instance()) {
        joined_ = manager;
        manager->JoinSection(*this);
    }
}

void NextDayWindow::Load() {
    // A repeated Load starts by dropping the earlier listeners, otherwise one hold or click would
    // be handled twice. On the first Load bound_ is false and this does nothing.
    Unbind();
    NextDayManager* manager = FindNextDayManager();
    manager_ = manager;
    if (HoldPressButton* hold = rewardHold.Get()) {
        hold->AddHeld({this, &NextDayWindow::OnRewardHeld});
        hold->AddReleased({this, &NextDayWindow::OnReleased});
    }
    if (HoldPressButton* hold = infoHold.Get()) {
        hold->AddHeld({this, &NextDayWindow::OnInfoHeld});
        hold->AddReleased({this, &NextDayWindow::OnReleased});
    }
    if (ClickRelay* relay = closeRelay.Get()) relay->AddClicked({this, &NextDayWindow::Close});
    if (manager) {
        // The weak self lets a late event find null instead of a destroyed popup.
        platform::WeakRef<NextDayWindow> self(this);
        changed_ = manager->EventIsActivated.Connect([self] {
            if (NextDayWindow* w = self.Get()) w->Open();
        });
    }
    bound_ = true;
}

void NextDayWindow::Unbind() {
    if (!bound_) return;
    bound_ = false;
    if (HoldPressButton* hold = rewardHold.Get()) {
        hold->RemoveHeld({this, &NextDayWindow::OnRewardHeld});
        hold->RemoveReleased({this, &NextDayWindow::OnReleased});
    }
    if (HoldPressButton* hold = infoHold.Get()) {
        hold->RemoveHeld({this, &NextDayWindow::OnInfoHeld});
        hold->RemoveReleased({this, &NextDayWindow::OnReleased});
    }
    if (ClickRelay* relay = closeRelay.Get()) relay->RemoveClicked({this, &NextDayWindow::Close});
    changed_.Disconnect();
}

void NextDayWindow::PlaySound() {
    if (platform::AudioClip* clip = sound.Get()) audio::AudioManager::PlayAudioClip(clip);
}

void NextDayWindow::Open() {
    PlaySound();
    if (platform::GameObject* go = window.Get()) go->SetActive(true);
    open_ = true;
    TimeScaleController::SlowForWindow();
    if (GameCore* core = GameCore::Instance(); core && core->Bus()) {
        core->Bus()->Publish(NextDayEventTutorial(step));
        core->Bus()->Publish(WindowOpenedEvent(kWindowId));
    }
}

void NextDayWindow::Close() {
    if (!open_) return;
    // Cleared before anything else, so a second Close, even one raised from within the calls
    // below, returns at once and does not grant again.
    open_ = false;
    PlaySound();
    if (platform::GameObject* go = window.Get()) go->SetActive(false);
    TimeScaleController::NormalAfterWindow();
    // The grant comes before the two events, so it has already been asked for when they are
    // published. Without a manager the popup still closes, with no grant.
    if (NextDayManager* manager = manager_.Get()) manager->GrantStartReward();
    if (GameCore* core = GameCore::Instance(); core && core->Bus()) {
        core->Bus()->Publish<NextDayGiftWindowClosedEvent>();
        // NextDayTimerButton subscribes to this event type on the game core's bus, so closing the
        // popup makes it refresh.
        core->Bus()->Publish(WindowEvent(kWindowId, ""));
    }
}

void NextDayWindow::OnRewardHeld(platform::Vector3 position) {
    NextDayManager* manager = manager_.Get();
    const NextDayData* data = manager ? manager->Data() : nullptr;
    // Needs both the tooltip and the event's data; with either gone the hold shows nothing.
    if (ItemTooltipView* view = tooltip.Get(); view && data) view->ShowForItem(data->MainReward().ItemId(), position);
}

void NextDayWindow::OnInfoHeld(platform::Vector3 position) {
    if (ItemTooltipView* view = tooltip.Get())
        view->Show(platform::LocalizationManager::GetTranslation(titleTerm),
                   platform::LocalizationManager::GetTranslation(messageTerm), position);
}

void NextDayWindow::OnReleased() {
    if (ItemTooltipView* view = tooltip.Get()) view->Close();
}

void NextDayWindow::OnDestroy() {
    Unbind();
    if (GameManager* manager = joined_.Get()) manager->LeaveSection(*this);
    joined_.Reset();
}

}  // namespace game::hud
