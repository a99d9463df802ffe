/*
 * Decides when placement buttons are shown, hidden or counting down, and what a click on them
 * does. Initialize prepares the buttons; Update then runs the reveal and skip timers and, about
 * once a second, Evaluate. Evaluate turns conditions, skip marks and cooldowns into button events
 * and the placement's IsActive, which OnButtonClicked checks before it runs an ad. A used reward
 * starts the cooldown in OnRewardUsed, or waits in unstamped_ until StampPendingRewards has a time
 * to write.
 */
#include "game/monetisation/placements/PlacementAdsController.h"

#include <chrono>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/events/SaveEvents.h"
#include "game/monetisation/placements/PlacementRewardController.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"
#include "services/time/TimeService.h"

namespace game {
namespace {

// Set by the latest controller to initialise with a model, and cleared only by that same one when
// it is destroyed.
PlacementAdsController* current = nullptr;

std::string TypeText(PlacementType type) { return std::string(PlacementTypeName(type)); }

} // namespace

PlacementAdsController* PlacementAdsController::Current() { return current; }

std::int64_t PlacementAdsController::GameNowMs() {
    // Falls back to the device clock when the service gives no positive time, so a caller gets an
    // answer even before the time is known.
    if (const std::int64_t trusted = services::TimeService::NowMs(); trusted > 0) return trusted;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::optional<std::int64_t> PlacementAdsController::TrustedNow() const {
    // An injected clock wins. Without one there is no fallback to the device clock as in
    // GameNowMs: the caller gets nothing and has to wait.
    if (clock_) return clock_();
    if (!services::TimeService::HasTime()) return std::nullopt;
    return services::TimeService::NowMs();
}

void PlacementAdsController::StampPendingRewards() {
    PlacementModel* model = GetModel();
    if (unstamped_.empty() || !model) return;
    const std::optional<std::int64_t> now = TrustedNow();
    // The set is kept until a time is known, and Update tries again on each frame.
    if (!now) return;
    // Each waiting type gets the present time, not the time its reward was used, so its full
    // cooldown starts here. One save request then covers them all.
    for (const PlacementType type : unstamped_) model->SetLastTime(type, *now);
    unstamped_.clear();
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(SaveRequestedEvent());
}

PlacementRewardController* PlacementAdsController::Rewards() const {
    // A reward controller that was set directly goes before the one from the controllers manager.
    // The result can be null, and the callers here check it.
    if (rewards_) return rewards_;
    framework::ControllersManager* own = GetControllersManager();
    return own ? own->Get<PlacementRewardController>() : nullptr;
}

void PlacementAdsController::Subscribe() {
    if (framework::EventManager* bus = GetEventManager(); bus && !subscribed_) {
        bus->Subscribe<PlacementRewardUsedEvent>(this, &PlacementAdsController::OnRewardUsed);
        bus->Subscribe<PlacementValueEvent>(this, &PlacementAdsController::Evaluate);
        subscribed_ = true;
    }
}

void PlacementAdsController::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager(); bus && subscribed_) {
        bus->Unsubscribe<PlacementRewardUsedEvent>(this, &PlacementAdsController::OnRewardUsed);
        bus->Unsubscribe<PlacementValueEvent>(this, &PlacementAdsController::Evaluate);
    }
    // Cleared even without a bus, so that a later Subscribe registers the handlers again.
    subscribed_ = false;
}

void PlacementAdsController::OnDestroy() {
    Unsubscribe();
    // The connected lambda captures `this`, so it has to be cut before the controller goes.
    rewardsChanged_.Disconnect();
    if (current == this) current = nullptr;
}

void PlacementAdsController::Initialize() {
    PlacementModel* model = GetModel();
    if (!model) return;
    if (!model->IsInitialized()) model->Initialize();
    current = this;
    for (PlacementButtonEntity& button : model->Buttons()) {
        // A ShowAds button needs the row for its active state and a skippable one for
        // TimeTillSkip. Buttons that only open a store or window do without.
        const bool needsRow = button.Config.ClickReaction == PlacementClickReaction::ShowAds || button.Config.IsSkippable;
        if (needsRow && !button.Placement) {
            platform::Log::Error(std::string(PlacementModel::kTag) + " Button " + std::to_string(button.Id()) +
                                 " of " + TypeText(button.Config.TypePlacement) +
                                 " has no placement row; it is disabled");
            disabled_.insert(button.Id());
        }
    }
    // Reveal every button after its placement's start-up delay.
    for (const AdsPlacementEntity& entity : model->Placements())
        for (PlacementButtonEntity& button : model->Buttons()) {
            if (button.Config.TypePlacement != entity.TypePlacement || disabled_.contains(button.Id())) continue;
            // A delay of 5 is stored as 5 and compared with elapsed_ in Update.
            if (entity.TimeTellActive != 0) {
                revealAt_[button.Id()] = entity.TimeTellActive;
            } else {
                // Without a delay the button is first sent as hidden and its skip mark lifted;
                // RefreshLabels at the end of Initialize then sends its real state.
                OnChangeButtonPlacement.Invoke(button, false);
                button.IsSkipped = false;
            }
        }
    if (PlacementRewardController* rewards = Rewards()) {
        rewards->UsePlacements(model);
        rewardsChanged_ = rewards->OnUpdated.Connect([this] { RefreshLabels(); });
    }
    // Update and Evaluate do nothing before this point, so a value event that arrives during the
    // set-up cannot show a button too early.
    initialized_ = true;
    RefreshLabels();
}

void PlacementAdsController::RefreshLabels() {
    PlacementModel* model = GetModel();
    if (!model) return;
    const PlacementRewardController* rewards = Rewards();
    // Without a reward controller ads count as switched on.
    const bool adsOff = rewards && rewards->IsDisabledAd();
    for (PlacementButtonEntity& button : model->Buttons()) {
        if (!button.Placement || disabled_.contains(button.Id())) continue;
        // The label is taken from the configuration again on each refresh, so the normal text
        // returns once ads are back on.
        if (button.Config.ClickReaction == PlacementClickReaction::ShowAds)
            button.KeyToLocalize = adsOff ? kDisabledAdsTerm : button.Config.KeyToLocalize;
        // Repeats the last known state with the new label; cooldowns are not worked out again
        // here.
        OnChangeButtonPlacement.Invoke(button, button.Placement->IsActive && !button.IsSkipped);
    }
}

void PlacementAdsController::Update() {
    PlacementModel* model = GetModel();
    if (!initialized_ || !model) return;
    // Runs ahead of the evaluation below, so a time that has just become known is already used in
    // this frame.
    StampPendingRewards();
    const float delta = platform::Time::deltaTime();
    elapsed_ += delta;
    for (auto it = revealAt_.begin(); it != revealAt_.end();) {
        // The small margin absorbs rounding in the summed frame times: with 2 due, an elapsed
        // 1.9999995 counts as reached instead of waiting another frame.
        if (elapsed_ + 1e-6 < it->second) {
            ++it;
            continue;
        }
        // Only the skip mark is lifted; whether the button appears is left to Evaluate.
        model->SetButtonSkipped(it->first, false);
        it = revealAt_.erase(it);
    }
    for (auto it = skipAt_.begin(); it != skipAt_.end();) {
        if (elapsed_ + 1e-6 < it->second) {
            ++it;
            continue;
        }
        if (PlacementButtonEntity* button = model->FindButton(it->first)) {
            // Hidden at once, and the mark keeps Evaluate and RefreshLabels from showing it again.
            OnChangeButtonPlacement.Invoke(*button, false);
            button->IsSkipped = true;
        }
        it = skipAt_.erase(it);
    }
    tick_ += delta;
    if (tick_ >= 1.0f) {
        // Reset to zero rather than reduced by one, so a frame of 3.4 seconds causes one
        // evaluation and no catching up.
        tick_ = 0.0f;
        Evaluate(PlacementValueEvent(PlacementValueType::Cooldown, 0.0f, true));
    }
}

void PlacementAdsController::Evaluate(const PlacementValueEvent& event) {
    PlacementModel* model = GetModel();
    if (!initialized_ || !model) return;
    // Read once, so that all conditions in this pass are measured against the same moment.
    const std::int64_t now = Now();
    for (const PlacementConditionEntity& condition : model->Conditions()) {
        // The tick from Update carries the type Cooldown, so conditions on other values wait for
        // an event of their own type.
        if (condition.TypeEvent != event.Type) continue;
        AdsPlacementEntity* entity = model->FindPlacement(condition.TypePlacement);
        if (!entity) {
            platform::Log::Error(std::string(PlacementModel::kTag) + " adsPlacementEntity not found: " +
                                 TypeText(condition.TypePlacement));
            continue;
        }
        // A reward still waiting for its time counts from now: the full cooldown.
        const std::int64_t remaining =
            unstamped_.contains(entity->TypePlacement)
                ? static_cast<std::int64_t>(entity->Cooldown) * 1000
                : model->GetCooldownRemainingMs(entity->TypePlacement, now).value_or(0);
        // Cooldown is in seconds and the remainder in milliseconds: a waiting reward with a
        // cooldown of 300 gives 300000. When the model has no remainder to give, it counts as 0
        // and the placement is ready.
        entity->RemainingCooldownMs = remaining;
        // A cooldown of 0 is ready whatever time was last stored.
        const bool ready = entity->Cooldown == 0 || remaining <= 0;
        bool anyButton = false;
        for (PlacementButtonEntity& button : model->Buttons()) {
            if (button.Config.TypePlacement != condition.TypePlacement) continue;
            anyButton = true;
            // The order of the branches matters: a blocked button, or one whose condition fails,
            // is hidden before the cooldown is looked at, so it never shows a countdown.
            if (!event.Active || entity->IsDisabled || button.IsSkipped || disabled_.contains(button.Id())) {
                OnChangeButtonPlacement.Invoke(button, false);
                entity->SetIsActive(false);
            } else if (!condition.Holds(event.Value)) {
                OnChangeButtonPlacement.Invoke(button, false);
                entity->SetIsActive(false);
            } else if (ready) {
                OnChangeButtonPlacement.Invoke(button, true);
                entity->SetIsActive(true);
                Badge(entity->TypePlacement, true);
            } else {
                // While cooling down the button receives the remaining time instead of a hide
                // event, and the placement stays inactive so that a click starts no ad.
                OnSetButtonTimePlacement.Invoke(button, remaining);
                entity->SetIsActive(false);
                Badge(entity->TypePlacement, false);
            }
        }
        // Without buttons there is no skip mark to respect; the placement's own disabled flag and
        // its cooldown decide.
        if (!anyButton) entity->SetIsActive(!entity->IsDisabled && ready);
    }
}

void PlacementAdsController::Badge(PlacementType type, bool shown) {
    // One placement type alone drives the shop's free box badge; the others leave it untouched.
    if (type != PlacementType::ShopLotReserved_1) return;
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(NotificationSetEvent(NotificationType::Shop_FreeBox, shown ? 1 : 0));
}

void PlacementAdsController::OnRewardUsed(const PlacementRewardUsedEvent& event) {
    PlacementModel* model = GetModel();
    if (!model) return;
    // Hides the buttons straight away instead of at the next evaluation, up to a second later.
    for (PlacementButtonEntity& button : model->Buttons())
        if (button.Config.TypePlacement == event.TypePlacement) OnChangeButtonPlacement.Invoke(button, false);
    if (event.TypePlacement == PlacementType::PlacementFreeResources)
        OnShowPlacementWindowEvent.Invoke(PlacementProviderWindow::WindowResources, false);
    // Both stats placements share one window, so either reward closes it.
    if (event.TypePlacement == PlacementType::PlacementStatsHalf ||
        event.TypePlacement == PlacementType::PlacementStatsNearDeath)
        OnShowPlacementWindowEvent.Invoke(PlacementProviderWindow::WindowStats, false);
    // Only a type with a row has a cooldown to start (the shop lots' stand-ins have none).
    if (AdsPlacementEntity* entity = model->FindPlacement(event.TypePlacement)) {
        // Takes effect before the next evaluation, so a quick second click is already turned away
        // by OnButtonClicked.
        entity->SetIsActive(false);
        const std::optional<std::int64_t> now = TrustedNow();
        if (!now) {
            // No save is requested on this path; StampPendingRewards asks for one when it writes
            // the time.
            unstamped_.insert(event.TypePlacement);
            return;
        }
        // Drops an earlier wait for the same type; left in the set, it would make the next Update
        // overwrite this stamp with a later time.
        unstamped_.erase(event.TypePlacement);
        model->SetLastTime(event.TypePlacement, *now);
        // A save point, so the cooldown and what the reward paid survive a crash together.
        if (framework::EventManager* bus = GetEventManager()) bus->Publish(SaveRequestedEvent());
    }
}

int PlacementAdsController::DisableButtonsOpening(PlacementProviderWindow window) {
    PlacementModel* model = GetModel();
    if (!model) return 0;
    // Any window other than WindowStats is treated as the resources window.
    const PlacementClickReaction opening = window == PlacementProviderWindow::WindowStats
                                               ? PlacementClickReaction::OpenWindowStats
                                               : PlacementClickReaction::OpenWindowResources;
    int count = 0;
    for (PlacementButtonEntity& button : model->Buttons()) {
        if (button.Config.ClickReaction != opening) continue;
        // The event below only hides the button now; membership in this set keeps Evaluate and
        // RefreshLabels from showing it later.
        disabled_.insert(button.Id());
        OnChangeButtonPlacement.Invoke(button, false);
        ++count;
    }
    return count;
}

void PlacementAdsController::OnButtonClicked(std::int32_t idPlacementButton) {
    PlacementModel* model = GetModel();
    PlacementButtonEntity* button = model ? model->FindButton(idPlacementButton) : nullptr;
    if (!button) {
        platform::Log::Error(std::string(PlacementModel::kTag) + " placementButtonEntity not found: " +
                             std::to_string(idPlacementButton));
        return;
    }
    if (disabled_.contains(button->Id())) return;
    AdsPlacementEntity* entity = button->Placement;
    // The countdown starts with the click itself, even if no ad follows. A click at 12 seconds
    // with a TimeTillSkip of 30 is due at 42, and emplace keeps that deadline when the button is
    // clicked again.
    if (button->Config.IsSkippable && entity) skipAt_.emplace(button->Id(), elapsed_ + entity->TimeTillSkip);
    ShopController* shop = ShopController::Instance();
    switch (button->Config.ClickReaction) {
    case PlacementClickReaction::ShowAds: {
        // The running mark is held per placement type, so two buttons of one placement cannot
        // start two ads at once.
        if (!entity || !entity->IsActive || running_.contains(entity->TypePlacement)) return;
        PlacementRewardController* rewards = Rewards();
        if (!rewards) return;
        const PlacementType type = entity->TypePlacement;
        // Marked before ShowAd is called, so an answer given inside that call finds the mark and
        // removes it. Set afterwards, it would stay and block the placement. When ShowAd returns
        // false the mark is taken back at once.
        running_.insert(type);
        platform::WeakRef<PlacementAdsController> self(this);
        if (!rewards->ShowAd(*entity, [self, type](services::AdsResult) {
                if (PlacementAdsController* alive = self.Get()) alive->running_.erase(type);
            }))
            running_.erase(type);
        break;
    }
    case PlacementClickReaction::OpenStoreCoins:
        // Without a running shop the click has no effect.
        if (shop) shop->OpenShopAtCategory(kCoinsCategory);
        break;
    case PlacementClickReaction::OpenStoreExp:
        if (shop) shop->OpenShopAtCategory(kExpCategory);
        break;
    case PlacementClickReaction::OpenWindowStats:
        // True asks for the window to open; OnRewardUsed sends false to close it.
        OnShowPlacementWindowEvent.Invoke(PlacementProviderWindow::WindowStats, true);
        break;
    case PlacementClickReaction::OpenWindowResources:
        OnShowPlacementWindowEvent.Invoke(PlacementProviderWindow::WindowResources, true);
        break;
    }
}

} // namespace game
