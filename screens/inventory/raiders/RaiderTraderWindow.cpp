/*
 * Runs the window in which the player offers items to the raiders, held in a collection that the
 * window owns. Changes to that collection are reported to the controller, and the controller's
 * OnNeedRepaint leads to Repaint, which values the share, picks the answer and stores the reward.
 * Closing refuses the share and giving hands it over for the stored reward; both then hide the
 * window. Hiding ends in OnHidden, which returns whatever is still in the collection, so a
 * hand-over has to happen before the window hides.
 */
#include "screens/inventory/raiders/RaiderTraderWindow.h"

#include <string>
#include <vector>

#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/progression/raiders/RaiderShareController.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

RaiderTraderWindow::RaiderTraderWindow() : share_(std::make_unique<ItemCollectionBase>()) {}

RaiderTraderWindow::~RaiderTraderWindow() = default;

// The collection is named and sized before its own Awake. Its size comes from slots, while
// visibleSlots only limits the views shown later. Handlers are bound last, so set-up does not
// report a changed share.
void RaiderTraderWindow::Awake() {
    share_->collectionName = kCollectionName;
    share_->ignoreGridBounds = true;
    share_->canHoldCurrencies = false;
    share_->InitialCollectionSize(slots);
    share_->Awake();
    Bind(true);
}

void RaiderTraderWindow::Start() { Repaint(CurrentReputation()); }

void RaiderTraderWindow::OnDestroy() { Bind(false); }

// Quitting takes the same path as an ordinary hide, so that OnHidden gets to return the items.
void RaiderTraderWindow::OnApplicationQuit() {
    if (IsVisible()) Hide();
}

// Adds or removes all handlers, with bound_ keeping a repeated call from adding them twice. The
// two branches must stay in step: a handler added but not removed would still point at this window
// after it is destroyed.
void RaiderTraderWindow::Bind(bool add) {
    if (add == bound_) return;
    bound_ = add;
    RaiderShareController* share = controller.Get();
    auto* window = GetComponent<windows::UIWindow>();
    const platform::Delegate<void()> close(this, &RaiderTraderWindow::Close);
    const platform::Delegate<void()> give(this, &RaiderTraderWindow::GiveShare);
    if (add) {
        share_->OnAddedItem.Add({this, &RaiderTraderWindow::OnAdded});
        share_->OnSwappedItems.Add({this, &RaiderTraderWindow::OnMoved});
        share_->OnMergedSlots.Add({this, &RaiderTraderWindow::OnMoved});
        // Taking items out lowers the share's value, so removals are reported as well as
        // additions.
        share_->OnRemovedItem.Add({this, &RaiderTraderWindow::OnRemoved});
        if (share) {
            share->OnNeedShowShop.Add({this, &RaiderTraderWindow::OpenShop});
            share->OnNeedRepaint.Add({this, &RaiderTraderWindow::Repaint});
        }
        // Listening to the window itself means that items are also returned when something other
        // than this class hides it.
        if (window) window->AddOnHide({this, &RaiderTraderWindow::OnHidden});
        if (platform::Button* button = closeButton.Get()) button->onClick.AddListener(close);
        if (platform::Button* button = giveButton.Get()) button->onClick.AddListener(give);
    } else {
        share_->OnAddedItem.Remove({this, &RaiderTraderWindow::OnAdded});
        share_->OnSwappedItems.Remove({this, &RaiderTraderWindow::OnMoved});
        share_->OnMergedSlots.Remove({this, &RaiderTraderWindow::OnMoved});
        share_->OnRemovedItem.Remove({this, &RaiderTraderWindow::OnRemoved});
        if (share) {
            share->OnNeedShowShop.Remove({this, &RaiderTraderWindow::OpenShop});
            share->OnNeedRepaint.Remove({this, &RaiderTraderWindow::Repaint});
        }
        if (window) window->RemoveOnHide({this, &RaiderTraderWindow::OnHidden});
        if (platform::Button* button = closeButton.Get()) button->onClick.RemoveListener(close);
        if (platform::Button* button = giveButton.Get()) button->onClick.RemoveListener(give);
    }
}

// This and the next two handlers do not repaint directly. They tell the controller that the share
// changed, and the window repaints when OnNeedRepaint is raised.
void RaiderTraderWindow::OnAdded(const std::vector<InventoryItemBase*>&, std::uint32_t, bool) {
    if (RaiderShareController* share = controller.Get()) share->ShareChanged();
}

void RaiderTraderWindow::OnMoved(ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t) {
    if (RaiderShareController* share = controller.Get()) share->ShareChanged();
}

void RaiderTraderWindow::OnRemoved(InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) {
    if (RaiderShareController* share = controller.Get()) share->ShareChanged();
}

bool RaiderTraderWindow::IsVisible() const {
    if (const auto* window = GetComponent<windows::UIWindow>()) return window->IsVisible();
    return GetGameObject().ActiveInHierarchy();
}

// With a UIWindow, OnHidden is left to the handler added in Bind, since calling it here too would
// run it twice. Without one there is no hide event, so it is called directly.
void RaiderTraderWindow::Hide() {
    if (auto* window = GetComponent<windows::UIWindow>())
        window->Hide();
    else
        OnHidden();
}

// The items go back before the repaint, so that the reward is worked out from what is left in the
// share.
void RaiderTraderWindow::OnHidden() {
    if (RaiderShareController* share = controller.Get()) share->ReturnItems(*share_);
    Repaint(CurrentReputation());
}

// Slot views are chosen after the window is shown and before the repaint. The reputation passed in
// is the one displayed.
void RaiderTraderWindow::OpenShop(bool isActive, std::int32_t reputation) {
    if (!isActive) {
        Hide();
        return;
    }
    if (auto* window = GetComponent<windows::UIWindow>()) window->Show();
    ShowVisibleSlots();
    Repaint(reputation);
}

void RaiderTraderWindow::ShowVisibleSlots() {
    auto* view = GetComponentInChildren<ItemCollectionView>(true);
    if (!view) return;
    // A view under a window first shown now has not started: it is bound here,
    // so that its slot views exist to be chosen.
    if (view->Collection() != share_.get()) view->Bind(*share_);
    // With 12 slots and 10 visible, views 0 to 9 are switched on and 10 and 11 off. The collection
    // keeps all 12 slots, and Repaint values the whole of it.
    for (std::uint32_t slot = 0; slot < share_->CollectionSize(); ++slot)
        if (ItemCollectionSlotUI* shown = view->ViewOf(slot)) shown->GetGameObject().SetActive(slot < visibleSlots);
}

// Works out the answer to the current share and stores the reward that GiveShare will use. Without
// a controller the value is 0, which leads to the refusal.
void RaiderTraderWindow::Repaint(std::int32_t reputation) {
    RaiderShareController* share = controller.Get();
    const float value = share ? share->ShareValue(*share_) : 0.0f;
    for (std::uint32_t slot = 0; slot < share_->CollectionSize(); ++slot) share_->Item(slot).Repaint();
    // A share worth something offers the give button for its row's reward; an
    // empty result table has no row and, like a worthless share, offers only
    // the refusal.
    const ReputationResultSaleConfig* row = value > 0.0f && share ? share->GetResultRow(value) : nullptr;
    // Set on every repaint, so a reward from an earlier share does not linger once there is no
    // row.
    reward_ = row ? row->CountCoins : 0;
    const std::string message = platform::LocalizationManager::GetTranslation(row ? row->DialogKey : kEmptyMessage);
    const bool canGive = row != nullptr;
    // The two buttons take opposite states, so the player can either close or give, but not both.
    if (platform::Button* button = closeButton.Get()) button->GetGameObject().SetActive(!canGive);
    if (platform::Button* button = giveButton.Get()) button->GetGameObject().SetActive(canGive);
    if (platform::Text* text = messageText.Get()) text->SetText(message);
    if (platform::Text* text = reputationText.Get()) text->SetText(std::to_string(reputation));
    // A reward below 1 leaves the text blank instead of showing 0, even when a row was found and
    // the give button is on.
    if (platform::Text* text = rewardText.Get()) text->SetText(reward_ >= 1 ? std::to_string(reward_) : std::string());
}

// Only the refusal is sent here; the items go back through Hide and OnHidden.
void RaiderTraderWindow::Close() {
    if (RaiderShareController* share = controller.Get()) share->Refuse();
    Hide();
}

// Give must come before Hide. Hiding first would return the items to the player and repaint,
// leaving the share emptied and reward_ recalculated before the controller saw either.
void RaiderTraderWindow::GiveShare() {
    if (RaiderShareController* share = controller.Get()) share->Give(*share_, reward_);
    Hide();
}

}  // namespace game::inventory
