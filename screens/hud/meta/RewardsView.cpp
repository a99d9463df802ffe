/*
 * Runs one claimable reward: its countdown, its take button and the check whether the bag has
 * room. Init stores the reward and starts the timer. The button needs both canReceive_, set by
 * Refresh, and timerDone_, set by the countdown, so either side can change without overruling the
 * other. Subscribe connects the button and bag events and restarts the countdown; Unsubscribe
 * undoes the connections.
 */
#include "screens/hud/meta/RewardsView.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/controllers/ControllersManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TimeSpan.h"
#include "services/time/TimeService.h"

namespace game::hud {

namespace {
void SetShown(const platform::WeakRef<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* target = object.Get()) target->SetActive(shown);
}
}  // namespace

void RewardsView::BindIfLoose() {
    // A controller that was already handed to the view is kept.
    if (GetController()) return;
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    const framework::ControllersManager* controllers = core ? core->GetControllersManager() : nullptr;
    if (!controllers) return;
    SetController(dynamic_cast<RewardsController*>(controllers->Find(platform::TypeOf<RewardsController>())));
}

void RewardsView::Initialize() { Refresh(); }

void RewardsView::Init(std::int32_t rewardId, std::int64_t releaseTicks, ClaimCallback onClaim) {
    // Must come before Refresh, which treats a view without a controller as unable to receive.
    BindIfLoose();
    rewardId_ = rewardId;
    releaseTicks_ = releaseTicks;
    onClaim_ = std::move(onClaim);
    if (RewardsUIElement* row = items.Get()) row->InitializeReward(rewardId, -1);
    Refresh();
    StartTimer();
}

void RewardsView::Refresh() {
    RewardsController* rewards = GetController();
    canReceive_ = rewards && rewards->CanAddRewardItems(rewardId_);
    if (platform::Button* button = takeButton.Get()) button->SetInteractable(canReceive_ && timerDone_);
    SetShown(cannotReceiveObject, !canReceive_);
}

void RewardsView::StartTimer() {
    // Two routines running together would both subtract from remaining_ and end the wait early.
    if (routine_.IsRunning()) StopRoutine(routine_);
    routine_ = {};
    timerStarted_ = true;
    const std::int64_t left = releaseTicks_ - services::TimeService::UtcNow().Ticks();
    remaining_ = static_cast<float>(platform::TimeSpan(left).TotalSeconds());
    if (TimerText* label = timer.Get()) label->Set(platform::TimeSpan(left > 0 ? left : 0));
    // An inactive view starts no routine; timerStarted_ is already set, so Subscribe starts the
    // countdown later.
    if (IsActiveAndEnabled()) routine_ = StartRoutine(Countdown());
}

platform::Routine RewardsView::Countdown() {
    // The routine lives on this component and dies with it.
    for (bool first = true;; first = false) {
        if (!first) remaining_ -= kTick;
        // Tested before each wait, so a release already in the past is shown at once. With 2.5
        // seconds left the values run 2.5, 1.5, 0.5, -0.5, and the release shows after three
        // ticks.
        if (remaining_ <= 0) break;
        ShowWaiting();
        co_await platform::WaitRealtime(kTick);
    }
    ShowReleased();
}

void RewardsView::ShowWaiting() {
    SetShown(readyObject, false);
    SetShown(waitingObject, true);
    if (platform::Button* button = takeButton.Get()) button->SetInteractable(false);
    // Also keeps a Refresh caused by a bag change from enabling the button during the wait.
    timerDone_ = false;
}

void RewardsView::ShowReleased() {
    SetShown(timerObject, false);
    SetShown(readyObject, true);
    SetShown(waitingObject, false);
    timerDone_ = true;
    if (platform::Button* button = takeButton.Get()) button->SetInteractable(canReceive_);
}

void RewardsView::OnClaim() {
    // Calls a copy, because the callback may destroy this view and onClaim_ with it. An empty
    // callback is skipped.
    if (auto claim = onClaim_) claim(*this);
}

void RewardsView::ListenToBag() {
    bag_.clear();
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) return;
    std::vector<ItemCollectionBase*> bags;
    // Accepts any arguments, so one handler fits events with different signatures.
    const auto refresh = [this](auto&&...) { Refresh(); };
    for (ItemCollectionBase* bag : inventory->GetLootToCollections(bags)) {
        if (!bag) continue;
        // Every change of the bag's contents: what fits may have changed.
        bag_.push_back(bag->OnAddedItem.Connect(refresh));
        bag_.push_back(bag->OnRemovedItem.Connect(refresh));
        bag_.push_back(bag->OnUsedItem.Connect(refresh));
        bag_.push_back(bag->OnDroppedItem.Connect(refresh));
        bag_.push_back(bag->OnUnstackedItem.Connect(refresh));
        bag_.push_back(bag->OnSetItem.Connect(refresh));
        bag_.push_back(bag->OnMergedSlots.Connect(refresh));
        bag_.push_back(bag->OnResized.Connect(refresh));
    }
}

void RewardsView::Subscribe() {
    UIContainer::Subscribe();
    if (platform::Button* button = takeButton.Get()) {
        button->onClick.AddListener({this, &RewardsView::OnClaim});
        // Remembered so that Unsubscribe removes the listener from this very button, even if
        // takeButton has since been pointed elsewhere.
        listenedButton_ = button;
    }
    // A countdown stopped by hiding resumes from the clock.
    if (timerStarted_) StartTimer();
    Refresh();
    ListenToBag();
}

void RewardsView::Unsubscribe() {
    bag_.clear();
    if (platform::Button* button = listenedButton_.Get()) button->onClick.RemoveListener({this, &RewardsView::OnClaim});
    listenedButton_ = {};
    UIContainer::Unsubscribe();
}

void RewardsView::OnDestroy() {
    // May follow an earlier Unsubscribe; the connection list and listenedButton_ are then already
    // empty, so this class's part does nothing more.
    Unsubscribe();
    UIContainer::OnDestroy();
}

}  // namespace game::hud
