#include "screens/lootbox/LootboxAvailabilityView.h"

namespace game::lootbox {

void LootboxAvailabilityView::Subscribe() {
    LootboxPanel::Subscribe();
    if (LootboxController* lootboxes = Lootboxes(); lootboxes && !listening_) {
        lootboxes->AddLootboxChanged({this, &LootboxAvailabilityView::Evaluate});
        listening_ = true;
    }
}

void LootboxAvailabilityView::Unsubscribe() {
    LootboxPanel::Unsubscribe();
    if (LootboxController* lootboxes = Lootboxes(); lootboxes && listening_)
        lootboxes->RemoveLootboxChanged({this, &LootboxAvailabilityView::Evaluate});
    listening_ = false;
}

void LootboxAvailabilityView::Initialize(const LootboxConfig& config) {
    config_ = config;
    if (const ILootboxModel* model = LootboxModel()) Evaluate(model->GetLootbox(config.LootboxId));
}

void LootboxAvailabilityView::Evaluate(const OwnedLootbox& box) {
    if (!config_ || config_->LootboxId != box.Config.LootboxId) return;
    ownedState.Invoke(box.Count > 0);
    if (box.Count < 1) notOwned.Invoke();
    else owned.Invoke();
}

} // namespace game::lootbox
