/*
 * Shows the reward streak and carries out claiming and doubling a day. The controller owns the
 * days; the window keeps only the index and rewards of the day on offer, set by SetDay, and looks
 * the day up again when it is needed. Open leads to Refresh, which paints the cells and offers
 * either the claimable day or a countdown to the next. Both the claim button and a doubling event
 * end in Collect, which claims, closes, repaints and saves in a fixed order.
 */
#include "screens/hud/dailyreward/DailyRewardWindow.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/crafting/GameEventRecords.h"
#include "game/monetisation/placements/PlacementRecords.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "game/progression/dailyreward/DailyRewardEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/dailyreward/DailyRewardDayCell.h"
#include "screens/hud/dailyreward/UpgradeRewardController.h"
#include "screens/hud/meta/CoreControllers.h"
#include "screens/hud/popups/JumpPopupAnimator.h"
#include "screens/hud/tooltips/ItemTooltipView.h"
#include "screens/hud/widgets/SimplePopup.h"
#include "ui/windows/WindowEvents.h"

namespace game::hud {
namespace {
framework::EventManager* Bus() {
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}
void Interactable(const platform::WeakRef<platform::Button>& button, bool on) {
    if (platform::Button* b = button.Get()) b->SetInteractable(on);
}
// A function-local static is created on first use, so it does not depend on the start-up order of
// other globals.
platform::WeakRef<DailyRewardWindow>& InstanceSlot() {
    static platform::WeakRef<DailyRewardWindow> slot;
    return slot;
}
}  // namespace

DailyRewardWindow* DailyRewardWindow::Instance() { return InstanceSlot().Get(); }

// A controller set in override_ wins over the one from the core.
DailyRewardController* DailyRewardWindow::Controller() const {
    return override_ ? override_ : CoreController<DailyRewardController>();
}

void DailyRewardWindow::Awake() {
    // The latest window to wake takes the slot.
    InstanceSlot() = this;
    for (auto& cell : cells)
        if (DailyRewardDayCell* c = cell.Get()) c->Init(this);
    if (platform::Button* b = claimButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &DailyRewardWindow::OnClaimButton));
    if (platform::Button* b = doubleButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &DailyRewardWindow::OnDoubleButton));
    for (const auto* button : {&closeButton, &outsideButton})
        if (platform::Button* b = button->Get())
            b->onClick.AddListener(platform::Delegate<void()>(this, &DailyRewardWindow::OnCloseButton));
}

void DailyRewardWindow::OnEnable() {
    framework::EventManager* bus = Bus();
    if (!bus) return;
    bus->Subscribe<DailyRewardCycleRestartedEvent>(this, &DailyRewardWindow::OnCycleRestarted);
    bus->Subscribe<DoubleDailyRewardEvent>(this, &DailyRewardWindow::OnDouble);
    // Remembers whether the third subscription was made, so Unsubscribe removes it only in that
    // case.
    hearsDayUpdates_ = isOpen_;
    if (hearsDayUpdates_) bus->Subscribe<DailyRewardAppearedEvent>(this, &DailyRewardWindow::OnDayUpdated);
    bus_ = bus;
}

// Runs from both OnDisable and OnDestroy. The first run empties bus_, which makes the second do
// nothing.
void DailyRewardWindow::Unsubscribe() {
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Unsubscribe<DailyRewardCycleRestartedEvent>(this, &DailyRewardWindow::OnCycleRestarted);
        bus->Unsubscribe<DoubleDailyRewardEvent>(this, &DailyRewardWindow::OnDouble);
        if (hearsDayUpdates_) bus->Unsubscribe<DailyRewardAppearedEvent>(this, &DailyRewardWindow::OnDayUpdated);
    }
    hearsDayUpdates_ = false;
    bus_.Reset();
}

void DailyRewardWindow::OnDisable() { Unsubscribe(); }

void DailyRewardWindow::OnDestroy() {
    Unsubscribe();
    // A newer window may have taken the slot since, and its entry must survive this one's end.
    if (InstanceSlot().Get() == this) InstanceSlot().Reset();
}

// Gives null for an index outside the cells and for an empty cell reference, so callers test only
// the result.
DailyRewardDayCell* DailyRewardWindow::CellOf(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= cells.size()) return nullptr;
    return cells[static_cast<std::size_t>(index)].Get();
}

// Returns a pointer into the controller's own list, which Collect relies on when it compares
// addresses. With index 3 and seven days it points at days[3]; if the list has shrunk to three it
// returns null.
const DailyRewardDayState* DailyRewardWindow::CurrentDay() const {
    DailyRewardController* controller = Controller();
    if (!controller || !currentIndex_) return nullptr;
    const auto& days = controller->Days();
    return static_cast<std::size_t>(*currentIndex_) < days.size() ? &days[static_cast<std::size_t>(*currentIndex_)]
                                                                   : nullptr;
}

void DailyRewardWindow::Open() {
    if (framework::EventManager* bus = Bus()) bus->Publish(WindowOpenedEvent(kWindowId));
    if (platform::GameObject* back = background.Get()) back->SetActive(true);
    GetGameObject().SetActive(true);
    if (JumpPopupAnimator* j = jump.Get()) j->Open();
    if (SimplePopup* popup = simplePopup.Get()) popup->Close();
    // Reset on each opening, so the closed event tells whether a reward was claimed during this
    // one.
    claimed_ = false;
    isOpen_ = true;
    Refresh();
}

void DailyRewardWindow::Refresh() {
    DailyRewardController* controller = Controller();
    if (!controller) return;
    const auto& days = controller->Days();
    // Stops at the shorter of the two lists; extra cells keep their look and extra days are not
    // drawn.
    for (std::size_t i = 0; i < cells.size() && i < days.size(); ++i)
        if (DailyRewardDayCell* cell = cells[i].Get()) cell->Set(&days[i], false);
    // A claimable day takes precedence; the upcoming day is looked up only when there is none.
    if (const DailyRewardDayState* day = controller->TryGetClaimableDay()) {
        SetDay(day);
        if (DailyRewardDayCell* cell = CellOf(day->Index)) {
            cell->Set(day, false);
            // This cell may have shown the countdown while its day was still upcoming.
            if (TimerText* t = cell->timer.Get()) t->GetGameObject().SetActive(false);
        }
        DailyRewardDayEvent e;
        e.Day = day->Index;
        if (framework::EventManager* bus = Bus()) bus->Publish(e);
    } else if (const DailyRewardDayState* upcoming = controller->TryGetUpcomingDay()) {
        // Nothing can be claimed yet, so both buttons are locked and the upcoming cell counts down
        // instead.
        Interactable(claimButton, false);
        Interactable(doubleButton, false);
        if (DailyRewardDayCell* cell = CellOf(upcoming->Index)) {
            cell->Set(upcoming, false);
            if (TimerText* t = cell->timer.Get()) {
                t->GetGameObject().SetActive(true);
                t->Set(controller->GetTimeUntilNextDay());
            }
        }
    }
}

// Repaints the cells only; unlike Refresh it leaves the buttons, the timers and the day on offer
// alone and publishes nothing.
void DailyRewardWindow::UpdateState() {
    DailyRewardController* controller = Controller();
    if (!controller) return;
    const auto& days = controller->Days();
    for (std::size_t i = 0; i < cells.size() && i < days.size(); ++i)
        if (DailyRewardDayCell* cell = cells[i].Get()) cell->Set(&days[i], false);
}

void DailyRewardWindow::SetDay(const DailyRewardDayState* day) {
    // All three are cleared first, so a null day, or one without an upgrade, leaves nothing of the
    // previous day behind.
    currentIndex_.reset();
    currentReward_.reset();
    upgradeReward_.reset();
    if (day) {
        currentIndex_ = day->Index;
        currentReward_ = day->Reward;
        upgradeReward_ = day->UpgradedReward;
    }
    Interactable(claimButton, currentReward_.has_value());
    // The double button is enabled only for a day that has an upgraded reward.
    Interactable(doubleButton, upgradeReward_.has_value());
}

void DailyRewardWindow::OnClaimButton() { Collect(CurrentDay()); }

// A second press while the closing animation runs closes nothing again.
void DailyRewardWindow::OnCloseButton() {
    if (isOpen_) Close();
}

// Claims the day if it is still the one on offer. Null, or a missing controller, does nothing.
void DailyRewardWindow::Collect(const DailyRewardDayState* day) {
    DailyRewardController* controller = Controller();
    if (!day || !controller) return;
    const DailyRewardDayState* offered = controller->TryGetClaimableDay();
    // Compares addresses, so both pointers must come from the same list in the controller. A press
    // that arrives after the offer has moved on is logged and dropped.
    if (offered != day) {
        platform::Log::Warning("[DailyRewardWindow] day " + std::to_string(day->Index + 1) +
                               " is not the day on offer; it is not collected again");
        return;
    }
    const std::int32_t index = day->Index;
    // Has to be set before Close, which publishes it in the closed event.
    claimed_ = true;
    // day is read again below, so it must still point at a valid entry after this call.
    controller->AdvanceDay();
    if (DailyRewardDayCell* cell = CellOf(index)) {
        cell->Set(day, false);
        cell->PlayClaimAnimation();
        if (TimerText* t = cell->timer.Get()) t->GetGameObject().SetActive(false);
    }
    controller->ClaimDay(*day);
    // Without a jump animator this hides the window at once; the cells then defer the repaints
    // below until they are enabled again.
    Close();
    currentReward_.reset();
    upgradeReward_.reset();
    Interactable(claimButton, false);
    Interactable(doubleButton, false);
    // Locks or offers the buttons anew according to what the controller has after the claim.
    Refresh();
    UpdateState();
    // Saved last, once both the advance and the claim have been applied.
    controller->Save();
}

// Only shows the preview. The doubling itself arrives later as DoubleDailyRewardEvent.
void DailyRewardWindow::OnDoubleButton() {
    DailyRewardController* controller = Controller();
    const DailyRewardDayState* day = controller ? controller->TryGetClaimableDay() : nullptr;
    if (!day) return;
    SetDay(day);
    if (UpgradeRewardController* p = preview.Get()) p->Show(*day);
}

void DailyRewardWindow::OnDouble(const DoubleDailyRewardEvent& /*e*/) {
    DailyRewardController* controller = Controller();
    const DailyRewardDayState* current = CurrentDay();
    // The offer can change between the preview and the event, so the remembered day must still be
    // the claimable one.
    if (!controller || !current || controller->TryGetClaimableDay() != current) {
        platform::Log::Warning("[DailyRewardWindow] a doubling arrived for a day no longer on offer; nothing changes");
        return;
    }
    const DailyRewardDayState* upgraded = controller->UpgradeDay(current->Index);
    // The controller refused the upgrade: the preview stays open and nothing is collected.
    if (!upgraded) return;
    SetDay(upgraded);
    Interactable(doubleButton, false);
    if (UpgradeRewardController* p = preview.Get()) p->Close();
    if (DailyRewardDayCell* cell = CellOf(upgraded->Index)) cell->Set(upgraded, false);
    // Looked up afresh through the index SetDay has just stored; a doubled day is collected
    // without a further press.
    Collect(CurrentDay());
}

void DailyRewardWindow::OnCycleRestarted(const DailyRewardCycleRestartedEvent& /*e*/) { UpdateState(); }

void DailyRewardWindow::OnDayUpdated(const DailyRewardAppearedEvent& /*e*/) { Refresh(); }

void DailyRewardWindow::Close() {
    // The animation may finish after the window is destroyed, so its callback holds a weak
    // reference.
    platform::WeakRef<DailyRewardWindow> self(this);
    if (JumpPopupAnimator* j = jump.Get())
        j->Close([self] {
            if (DailyRewardWindow* w = self.Get()) w->GetGameObject().SetActive(false);
        });
    else
        GetGameObject().SetActive(false);
    // Cleared when closing begins, not when the animation ends, and before the events go out, so
    // their handlers find the flag already down.
    isOpen_ = false;
    if (framework::EventManager* bus = Bus()) {
        bus->Publish(DailyRewardWindowClosedEvent(claimed_));
        bus->Publish(WindowEvent(kWindowId, ""));
    }
}

void DailyRewardWindow::ShowTooltip(const std::string& title, const std::string& message, platform::Vector3 position) {
    if (ItemTooltipView* view = tooltip.Get()) view->Show(title, message, position);
}

void DailyRewardWindow::CloseTooltip() {
    if (ItemTooltipView* view = tooltip.Get()) view->Close();
}

}  // namespace game::hud
