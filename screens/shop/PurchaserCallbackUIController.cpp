/*
 * Turns reward grants and loot-box results into one shared window with two lists, switching one on
 * and the other off. Grants arrive through the connection made by Listen, loot-box results through
 * a direct call; both paths store what they show, set up the lists and open the window last. A
 * failed purchase and Clear just hide it.
 */
#include "screens/shop/PurchaserCallbackUIController.h"

#include <exception>

#include "framework/views/UIManager.h"
#include "game/crafting/RewardProvider.h"
#include "game/items/ItemController.h"
#include "game/monetisation/rewards/views/RewardListView.h"
#include "screens/lootbox/LootboxListView.h"
#include "screens/shop/PurchaserView.h"

namespace game::shop {
namespace {

// A standard exception from the lookup counts as not known, so a bad name drops its own item and
// not the whole pack. Without a catalogue no item is known.
bool Known(ItemController* catalogue, const std::string& name) {
    if (!catalogue) return false;
    try {
        return catalogue->GetItemConfigByName(name) != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void PurchaserCallbackUIController::Initialize() {
    framework::UIContainer::Initialize();
    if (framework::UIManager* ui = GetUIManager()) {
        if (RewardListView* list = rewardList.Get()) ui->BindControllers(*list);
        if (lootbox::LootboxListView* list = lootboxList.Get()) ui->BindControllers(*list);
    }
    // Hiding comes before Listen, so a grant received once connected is not closed again by this
    // step.
    HideInfo();
    Listen();
}

void PurchaserCallbackUIController::Subscribe() {
    framework::UIContainer::Subscribe();
    Listen();
}

// Kept from initialisation to destruction: the controller hides and shows
// only its window, and a reward granted meanwhile must still open it.
void PurchaserCallbackUIController::Listen() {
    // Initialize and Subscribe both come here. The check prevents a second connection, which would
    // handle a grant twice, and a rewards controller missing at the first call can still be found
    // at the next.
    if (rewarded_.Connected()) return;
    if (RewardsController* rewards = IControllerHandler<RewardsController>::GetController())
        rewarded_ = rewards->ConnectRewarded([this](const RewardConfig& reward) { OnRewardGranted(reward); });
}

void PurchaserCallbackUIController::OnDestroy() { rewarded_.Disconnect(); }

void PurchaserCallbackUIController::HideInfo() {
    if (PurchaserView* window = infoWindow.Get()) window->Hide();
}

void PurchaserCallbackUIController::Clear() { HideInfo(); }

void PurchaserCallbackUIController::OnPurchaseFailed(const std::string& /*reason*/) { HideInfo(); }

void PurchaserCallbackUIController::OnRewardGranted(const RewardConfig& reward) {
    if (reward.RewardType != RewardConfigType::PACK) return;
    const RewardsController* rewards = IControllerHandler<RewardsController>::GetController();
    const RewardProvider* provider = rewards ? rewards->GetModel() : nullptr;
    if (!provider) return;
    const std::vector<RewardItem>& items = provider->GetRewardItems(reward.RewardId);
    ItemController* catalogue = ItemController::Controller();
    shownItems_.clear();
    bool notify = false;
    for (const RewardItem& item : items) {
        // Noted before the catalogue check: in a pack of three whose one notifiable item is
        // unknown, the window still opens and lists the other two if they are known.
        notify = notify || item.IsNotifiable;
        if (Known(catalogue, item.ItemName)) shownItems_.push_back(item);
    }
    if (!notify) return;
    PurchaserView* window = infoWindow.Get();
    if (!window) return;
    window->SetActive(true);
    if (lootbox::LootboxListView* boxes = lootboxList.Get()) boxes->SetActive(false);
    if (RewardListView* list = rewardList.Get()) {
        list->SetActive(true);
        list->Initialize(shownItems_);
    }
    window->Show("", !shownItems_.empty());
}

void PurchaserCallbackUIController::ShowLootboxResult(std::int32_t count, const LootboxConfig& config) {
    // One entry carries the whole count: 3 boxes give a single entry with count 3. A count of 0
    // still opens the window, with showItems false.
    shownBoxes_ = {OwnedLootbox{count, config}};
    PurchaserView* window = infoWindow.Get();
    if (!window) return;
    window->SetActive(true);
    if (RewardListView* list = rewardList.Get()) list->SetActive(false);
    if (lootbox::LootboxListView* boxes = lootboxList.Get()) {
        boxes->SetActive(true);
        boxes->Initialize(shownBoxes_);
    }
    window->Show("", count > 0);
}

}  // namespace game::shop
