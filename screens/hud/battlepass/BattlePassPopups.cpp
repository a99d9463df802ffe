/*
 * Fills the start window and the leftover popup with reward cells and decides which of the two is
 * open. Both views pool their cells: Release unbinds and hides the shown ones, TakeCell finds a
 * hidden one or makes it, and Place shows and binds it. On a controller change
 * BattlePassPopupPresenter runs Present afresh, which waits until the leftover popup is closed and
 * then compares the season with the stored name.
 */
#include "screens/hud/battlepass/BattlePassPopups.h"

#include <algorithm>
#include <set>

#include "game/core/prefs/PrefsStore.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/catalogue/ItemRows.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "game/monetisation/rewards/views/RewardActionButton.h"
#include "platform/engine/ObjectApi.h"
#include "screens/hud/battlepass/BattlePassWindowViews.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {
namespace {

const IItemBase* ItemOf(const BattlePassRewardEntity& reward) {
    ItemController* items = ItemController::Controller();
    if (!items || !reward.RewardItem()) return nullptr;
    return items->TryGetItemConfig(*reward.RewardItem());
}

// A hidden cell of the pool, or a new one made from the template under the parent.
BattlePassRewardView* TakeCell(std::vector<platform::WeakRef<BattlePassRewardView>>& pool,
                               const platform::WeakRef<BattlePassRewardView>& cellTemplate, platform::Transform& under,
                               BattlePassController* controller) {
    // A cell counts as free when its object is inactive, so the caller must activate the one it
    // gets before asking again, or the same cell comes back.
    for (const auto& pooled : pool)
        if (BattlePassRewardView* cell = pooled.Get(); cell && !cell->GetGameObject().ActiveSelf()) return cell;
    BattlePassRewardView* original = cellTemplate.Get();
    if (!original) return nullptr;
    BattlePassRewardView& made = platform::Instantiate(*original, &under);
    made.GetGameObject().SetActive(false);
    if (controller) made.SetController(controller);
    pool.emplace_back(&made);
    return &made;
}

void Release(std::vector<BattlePassRewardView*>& shown) {
    for (BattlePassRewardView* cell : shown) {
        // Unbinding drops the link to the reward's changes; a hidden cell would otherwise go on
        // updating for it.
        cell->Initialize(static_cast<BattlePassRewardEntity*>(nullptr));
        cell->GetGameObject().SetActive(false);
    }
    shown.clear();
}

void Place(std::vector<BattlePassRewardView*>& shown, BattlePassRewardView* cell, BattlePassRewardEntity* reward) {
    if (!cell) return;
    cell->GetGameObject().SetActive(true);
    cell->Initialize(reward);
    cell->GetTransform().SetAsLastSibling();
    shown.push_back(cell);
}

void ByTier(std::vector<BattlePassRewardEntity*>& rewards) {
    // A stable sort keeps the incoming order within a tier: tiers 1, 3, 1, 2 become 3, 2, 1, 1,
    // with the two 1s in the order they came.
    std::stable_sort(rewards.begin(), rewards.end(), [](const BattlePassRewardEntity* a, const BattlePassRewardEntity* b) {
        return RewardTier(*a) > RewardTier(*b);
    });
}

}  // namespace

std::int32_t RewardTier(const BattlePassRewardEntity& reward) {
    const IItemBase* item = ItemOf(reward);
    const ItemRarityConfig* rarity = item ? item->RarityConfig() : nullptr;
    return rarity ? rarity->Tier : 0;
}

void BattlePassStartRewardsView::InitializeHandler(BattlePassEntity*, BattlePassEntity* next) {
    Release(shown_);
    if (!next) return;
    std::vector<BattlePassRewardEntity*> chosen;
    // Premium goes first, so after the stable sort a premium reward stands before a common one of
    // equal tier. The count and the seen set start afresh per track, so one track cannot use up
    // the places of the other.
    for (const bool premium : {true, false}) {
        std::set<const BattlePassRewardEntity*> seen;
        std::size_t taken = 0;
        for (const auto& [number, level] : next->Levels())
            for (BattlePassRewardEntity* reward : premium ? level->PremiumRewards() : level->CommonRewards()) {
                if (taken == kMostPerTrack) break;
                if (!reward->Config().ShouldShowInStartWindow || !seen.insert(reward).second) continue;
                chosen.push_back(reward);
                ++taken;
            }
    }
    ByTier(chosen);
    for (BattlePassRewardEntity* reward : chosen)
        Place(shown_, TakeCell(pool_, cellTemplate, GetTransform(), Controller()), reward);
}

void BattlePassLeftoverRewardsView::OnEnable() {
    BattlePassEntityView::OnEnable();
    Fill();
}

void BattlePassLeftoverRewardsView::Fill() {
    Release(shown_);
    BattlePassController* controller = Controller();
    std::vector<BattlePassRewardEntity*> stash;
    if (controller)
        for (const auto& [name, entry] : controller->NotCollected()) stash.push_back(entry.get());
    ByTier(stash);
    const std::size_t n = stash.size();
    const std::size_t m = static_cast<std::size_t>(MostCells());
    // When the rewards do not fit, one place goes to the more button: with 7 rewards and 5 places,
    // 4 cells show and the button reads +3. MostCells is at least 1, so m - 1 cannot wrap; with 1
    // place and 3 rewards there are no cells and the button reads +3.
    const std::size_t cells = n <= m ? n : m - 1;
    platform::Transform& under = parent.Get() ? *parent.Get() : GetTransform();
    for (std::size_t i = 0; i < cells; ++i) Place(shown_, TakeCell(pool_, cellTemplate, under, controller), stash[i]);
    RewardActionButton* more = moreButton.Get();
    if (!more) return;
    more->GetGameObject().SetActive(n > m);
    if (n > m) {
        more->Initialize("+" + std::to_string(n - m + 1), [self = platform::WeakRef<BattlePassLeftoverRewardsView>(this)] {
            if (BattlePassLeftoverRewardsView* view = self.Get()) view->ShowAll();
        });
        more->GetTransform().SetAsLastSibling();
    }
}

void BattlePassLeftoverRewardsView::ShowAll() {
    BattlePassController* controller = Controller();
    auto* items = CoreController<ItemsUIEventController>();
    if (!controller || !items) return;
    ItemsUIEventController::Entries entries;
    // Lists the whole stash in the controller's own order, not by tier, and passes Grey whatever
    // the item's rarity.
    for (const auto& [name, entry] : controller->NotCollected())
        entries.push_back({entry->Config().Count, RewardRarity::Grey, ItemOf(*entry)});
    items->ShowItems(entries);
}

void BattlePassLeftoverRewardsView::Close() {
    // Hidden before the claim; a Present that waits on this object finds it inactive and moves on
    // to the start window.
    GetGameObject().SetActive(false);
    Claim();
}

void BattlePassLeftoverRewardsView::Claim() {
    if (BattlePassController* controller = Controller()) controller->CollectNotCollected();
}

void BattlePassLeftoverRewardsView::CloseToMail() {
    Close();
    if (auto* mail = CoreController<MailBoxStateController>()) mail->RaiseChanged();
}

std::string BattlePassPopupPresenter::LastShowedBattlePass() { return PrefsStore::GetString(kLastShowedKey, ""); }

void BattlePassPopupPresenter::SetLastShowedBattlePass(const std::string& name) {
    PrefsStore::SetString(kLastShowedKey, name);
}

BattlePassController* BattlePassPopupPresenter::Controller() const {
    if (BattlePassController* set = controller_.Get()) return set;
    return CoreController<BattlePassController>();
}

void BattlePassPopupPresenter::SetController(BattlePassController* controller) {
    changed_.Disconnect();
    controller_ = platform::WeakRef<BattlePassController>(controller);
    if (IsActiveAndEnabled()) Listen();
}

// The controller may register after the HUD wakes: look again once started.
void BattlePassPopupPresenter::Listen() {
    if (changed_.Connected()) return;
    BattlePassController* controller = Controller();
    if (!controller) return;
    changed_ = controller->Changed.Connect([this] { UpdateHandler(); });
    // What the controller held before the connection may have raised its change already, so the
    // first pass is started by hand. This also happens on re-enable, as OnDisable drops the
    // connection.
    UpdateHandler();
}

void BattlePassPopupPresenter::Start() { Listen(); }
void BattlePassPopupPresenter::OnEnable() { Listen(); }
void BattlePassPopupPresenter::OnDisable() { changed_.Disconnect(); }

void BattlePassPopupPresenter::UpdateHandler() {
    // A run still waiting on the popup is cut off and both windows are hidden, so Present starts
    // from a known state. Once a run has ended, a change leaves an open start window as it is.
    if (routine_.IsRunning()) {
        StopRoutine(routine_);
        if (platform::GameObject* popup = leftoverPopup.Get()) popup->SetActive(false);
        if (platform::GameObject* window = startWindow.Get()) window->SetActive(false);
    }
    routine_ = StartRoutine(Present());
}

platform::Routine BattlePassPopupPresenter::Present() {
    // Kept in the routine's own frame, so it can still be asked after a wait whether the presenter
    // exists.
    const platform::WeakRef<BattlePassPopupPresenter> self(this);
    BattlePassController* controller = Controller();
    if (!controller) co_return;
    if (!controller->NotCollected().empty())
        if (platform::GameObject* popup = leftoverPopup.Get()) popup->SetActive(true);
    while (true) {
        // Looked up afresh per frame: a popup that is missing, destroyed or inactive ends the
        // wait, without a single frame's delay if it was not open to begin with.
        platform::GameObject* popup = leftoverPopup.Get();
        if (!popup || !popup->ActiveSelf()) break;
        co_await platform::NextFrame();
        if (!self.Get()) co_return;
    }
    controller = Controller();
    if (!controller) co_return;
    if (const BattlePassEntity* season = controller->Current()) {
        if (season->Name() != LastShowedBattlePass()) {
            // Stored before the window opens, so a later run for this season finds the names equal
            // and skips the window.
            SetLastShowedBattlePass(season->Name());
            if (platform::GameObject* window = startWindow.Get()) window->SetActive(true);
        }
    } else {
        SetLastShowedBattlePass("");
    }
}

void BattlePassPopupPresenter::OpenWindow() {
    if (platform::GameObject* window = startWindow.Get()) window->SetActive(false);
    if (BattlePassWindowView* view = battlePassWindow.Get()) view->Show();
}

}  // namespace game::hud
