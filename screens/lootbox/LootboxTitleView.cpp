/*
 * Writes one loot box's name and owned count into two labels, and repaints them when the
 * controller reports a change to that same box.
 */
#include "screens/lootbox/LootboxTitleView.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/ui/widgets/Text.h"

namespace game::lootbox {

void LootboxTitleView::Subscribe() {
    LootboxPanel::Subscribe();
    if (LootboxController* lootboxes = Lootboxes(); lootboxes && !listening_) {
        lootboxes->AddLootboxChanged({this, &LootboxTitleView::OnChanged});
        listening_ = true;
    }
    // The stored box is read from the model again, because its count may have changed while this
    // view was not listening.
    if (config_) Initialize(*config_);
}

void LootboxTitleView::Unsubscribe() {
    LootboxPanel::Unsubscribe();
    if (LootboxController* lootboxes = Lootboxes(); lootboxes && listening_)
        lootboxes->RemoveLootboxChanged({this, &LootboxTitleView::OnChanged});
    // Cleared even when the controller is gone, so that the next Subscribe can register again.
    listening_ = false;
}

void LootboxTitleView::Initialize(const LootboxConfig& config) {
    config_ = config;
    if (const ILootboxModel* model = LootboxModel()) Show(model->GetLootbox(config.LootboxId));
}

void LootboxTitleView::Show(const OwnedLootbox& owned) {
    if (platform::Text* text = title.Get()) text->SetText(platform::LocalizationManager::GetTranslation(owned.Config.NameKey));
    if (platform::Text* text = count.Get()) text->SetText(showCount ? std::to_string(owned.Count) : std::string());
}

void LootboxTitleView::OnChanged(const OwnedLootbox& owned) {
    // With box 3 stored, an event for box 5 is dropped; so is every event while showCount is off.
    if (config_ && config_->LootboxId == owned.Config.LootboxId && showCount) Show(owned);
}

} // namespace game::lootbox
