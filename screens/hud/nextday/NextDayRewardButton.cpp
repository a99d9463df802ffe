/*
 * Drives the next-day reward panel from the NextDayManager's state and events. Awake connects the
 * events, which show, refresh or hide the panel, and Refresh rebuilds everything visible: icons,
 * hold handlers, claim button and timer. Holding an icon opens a tooltip for the item recorded for
 * it in shownItems_. Claiming only calls the manager; the panel is hidden when the completion
 * event arrives.
 */
#include "screens/hud/nextday/NextDayRewardButton.h"

#include <string>

#include "game/core/GameCore.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "game/progression/nextday/NextDayData.h"
#include "game/progression/nextday/NextDayManager.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/meta/CoreControllers.h"
#include "screens/hud/nextday/NextDayViews.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "screens/hud/tooltips/ItemIconCountView.h"
#include "screens/hud/tooltips/ItemTooltipView.h"
#include "screens/hud/widgets/HoldPressButton.h"
#include "screens/hud/widgets/PulseScale.h"

namespace game::hud {
namespace {
void Show(const platform::WeakRef<platform::GameObject>& object, bool on) {
    if (platform::GameObject* go = object.Get()) go->SetActive(on);
}
}  // namespace

void NextDayRewardButton::Awake() {
    NextDayManager* manager = FindNextDayManager();
    manager_ = manager;
    if (platform::Button* button = claimButton.Get())
        button->onClick.AddListener(platform::Delegate<void()>(this, &NextDayRewardButton::OnClaim));
    if (!manager) return;
    // The event handlers reach the panel through a weak reference and do nothing once it is gone.
    platform::WeakRef<NextDayRewardButton> self(this);
    // The connections last until OnDestroy, not OnDisable. A hidden panel has to keep hearing this
    // event, since it is what turns the panel on again.
    changed_ = manager->EventIsActivated.Connect([self] {
        if (NextDayRewardButton* panel = self.Get()) panel->GetGameObject().SetActive(true);
    });
    completed_ = manager->EventIsCompleted.Connect([self] {
        NextDayRewardButton* panel = self.Get();
        if (!panel) return;
        panel->GetGameObject().SetActive(false);
        if (PulseScale* p = panel->pulse.Get()) p->StopPulse();
        // Tells the mail box listeners that its state may differ now that the reward is completed.
        if (auto* mailbox = CoreController<MailBoxStateController>()) mailbox->RaiseChanged();
    });
    // Refresh activates the object itself, so this also brings back a hidden panel.
    ready_ = manager->RewardIsActivated.Connect([self] {
        if (NextDayRewardButton* panel = self.Get()) panel->Refresh();
    });
}

void NextDayRewardButton::OnEnable() {
    NextDayManager* manager = manager_.Get();
    // With no manager or no active reward the panel switches itself off again as soon as it is
    // enabled.
    if (manager && manager->State().IsActive)
        Refresh();
    else
        GetGameObject().SetActive(false);
}

void NextDayRewardButton::OnApplicationPause(bool paused) {
    // Coming back from a pause, the time left and the ready state are read afresh from the
    // manager.
    if (!paused) Refresh();
}

const platform::Sprite* NextDayRewardButton::GetItemIcon(std::int32_t item) const {
    // A catalog set on the panel wins; the shared resource is loaded only when there is none.
    const RewardIconCatalog* catalog =
        iconCatalog ? iconCatalog : platform::Resources::Load<RewardIconCatalog>(RewardIconCatalog::kResource);
    if (!catalog) return nullptr;
    // The catalog takes unsigned ids, so a negative item wraps: -1 becomes 4294967295.
    return catalog->GetItemIcon(static_cast<std::uint32_t>(item));
}

// Takes the hold handlers off every living icon view. Refresh calls it before adding them again,
// so repeated refreshes do not pile up handlers.
void NextDayRewardButton::Unbind() {
    for (auto& view : iconViews)
        if (ItemIconCountView* v = view.Get())
            if (auto* hold = v->GetGameObject().GetComponent<HoldPressButton>()) {
                hold->RemoveHeld({this, &NextDayRewardButton::OnIconHeld});
                hold->RemoveReleased({this, &NextDayRewardButton::OnIconReleased});
            }
}

void NextDayRewardButton::Refresh() {
    NextDayManager* manager = manager_.Get();
    if (!manager) return;
    // Activation comes before Unbind for a reason: if it runs OnEnable at once, that starts a
    // nested Refresh, and the handlers added there are removed below before this pass adds its
    // own.
    GetGameObject().SetActive(true);
    Unbind();
    for (auto& view : iconViews)
        if (ItemIconCountView* v = view.Get()) v->GetGameObject().SetActive(false);
    // Runs parallel to iconViews: entry i is the item shown by view i, and 0 marks a slot that
    // shows none.
    shownItems_.assign(iconViews.size(), 0);
    const NextDayData* data = manager->Data();
    const std::size_t count = data ? data->Rewards().size() : 0;
    if (count > iconViews.size())
        platform::Log::Warning(GetGameObject().Name() + ": " + std::to_string(count) + " rewards and " +
                               std::to_string(iconViews.size()) + " icon views; the rest are left out");
    // Stops at the shorter list: 5 rewards and 3 views show the first 3. A view that is gone skips
    // its reward and does not pass it on to the next view.
    for (std::size_t i = 0; i < count && i < iconViews.size(); ++i) {
        ItemIconCountView* view = iconViews[i].Get();
        if (!view) continue;
        const ItemAmountRecord& reward = data->Rewards()[i];
        view->GetGameObject().SetActive(true);
        view->Set(GetItemIcon(reward.Item), reward.amount);
        shownItems_[i] = reward.Item;
        if (auto* hold = view->GetGameObject().GetComponent<HoldPressButton>()) {
            hold->AddHeld({this, &NextDayRewardButton::OnIconHeld});
            hold->AddReleased({this, &NextDayRewardButton::OnIconReleased});
        }
    }
    const INextDayState& state = manager->State();
    if (platform::Button* button = claimButton.Get()) button->interactable = state.IsReady;
    // Ready is tested before active, so a state with both set shows the claim side. With neither
    // set, the ready, timer and waiting objects stay as they were.
    if (state.IsReady) {
        Show(readyObject, true);
        if (TimerText* label = timer.Get()) label->GetGameObject().SetActive(false);
        Show(waitingObject, false);
        if (PulseScale* p = pulse.Get()) p->StartPulse();
    } else if (state.IsActive) {
        Show(readyObject, false);
        if (TimerText* label = timer.Get()) {
            label->GetGameObject().SetActive(true);
            label->Set(manager->GetTimeUntilReward());
        }
        Show(waitingObject, true);
    }
}

// The held view is the one whose press has just turned into a hold.
void NextDayRewardButton::OnIconHeld(platform::Vector3 position) {
    ItemTooltipView* view = tooltip.Get();
    if (!view) return;
    // Bounded by both lists, because iconViews can be changed after the last Refresh sized
    // shownItems_. If two icons are held, the lower index wins.
    for (std::size_t i = 0; i < iconViews.size() && i < shownItems_.size(); ++i) {
        ItemIconCountView* icon = iconViews[i].Get();
        auto* hold = icon ? icon->GetGameObject().GetComponent<HoldPressButton>() : nullptr;
        if (hold && hold->IsHeld()) {
            view->ShowForItem(shownItems_[i], position);
            return;
        }
    }
}

void NextDayRewardButton::OnIconReleased() {
    if (ItemTooltipView* view = tooltip.Get()) view->Close();
}

void NextDayRewardButton::OnClaim() {
    if (NextDayManager* manager = manager_.Get()) manager->ClaimChestRewards();
}

void NextDayRewardButton::OnDestroy() {
    // The hold buttons sit on other objects and their handlers carry a plain this, so they must be
    // removed before the panel goes.
    Unbind();
    changed_.Disconnect();
    completed_.Disconnect();
    ready_.Disconnect();
}

}  // namespace game::hud
