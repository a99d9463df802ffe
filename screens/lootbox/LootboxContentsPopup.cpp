#include "screens/lootbox/LootboxContentsPopup.h"

#include "game/loot/lootbox/LootboxItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace game::lootbox {

void LootboxContentsPopup::ListControllerHandlers(framework::ControllerHandlerList& list) {
    ListBoth(list);
    list.Add<ItemsUIEventController>(*this);
}

void LootboxContentsPopup::Initialize() {
    framework::UIPanel::Initialize();
    if (platform::GridLayoutGroup* layout = grid.Get()) columns_ = layout->constraintCount;
    SetActive(false);
}

void LootboxContentsPopup::Subscribe() {
    framework::UIPanel::Subscribe();
    if (platform::Button* button = closeButton.Get(); button && !listening_) {
        button->onClick.AddListener({this, &LootboxContentsPopup::Close});
        listening_ = true;
    }
}

void LootboxContentsPopup::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (platform::Button* button = closeButton.Get(); button && listening_)
        button->onClick.RemoveListener({this, &LootboxContentsPopup::Close});
    listening_ = false;
}

void LootboxContentsPopup::Place(LootboxItemView& cell) {
    cell.GetGameObject().SetActive(true);
    if (platform::GridLayoutGroup* layout = grid.Get())
        cell.GetTransform().SetParent(&layout->GetTransform(), false);
    cell.GetTransform().SetLocalScale({1, 1, 1});
    cells_.emplace_back(&cell);
}

void LootboxContentsPopup::Show(std::int32_t rewardId, int /*viewLimit*/) {
    Clear();
    LootboxAssetController* assets = Assets();
    scratch_.clear();
    if (const ILootboxModel* model = LootboxModel()) model->ReadLootboxItems(rewardId, scratch_);
    if (assets) {
        for (const LootboxItem& item : scratch_) {
            LootboxItemView* cell = assets->TakeItemView(LootboxAssetController::kCellKey);
            if (!cell) break;
            assets->FillCell(*cell, item);
            Place(*cell);
            ++itemCells_;
            if (platform::Button* button = cell->GetButton()) {
                platform::WeakRef<LootboxContentsPopup> self(this);
                platform::WeakRef<platform::Transform> at(&cell->GetTransform());
                button->onClick.AddListener(std::function<void()>([self, at, name = item.ItemName()] {
                    if (LootboxContentsPopup* popup = self.Get())
                        if (auto* details = popup->framework::IControllerHandler<ItemsUIEventController>::GetController())
                            details->ShowItemDescription(name, at.Get());
                }));
            }
        }
        while (columns_ > 0 && cells_.size() % static_cast<std::size_t>(columns_) != 0) {
            LootboxItemView* cell = assets->TakeItemView(LootboxAssetController::kCellKey);
            if (!cell) break;
            assets->FillEmptyCell(*cell);
            Place(*cell);
        }
    }
    SetActive(true);
}

void LootboxContentsPopup::Close() {
    SetActive(false);
    Clear();
}

void LootboxContentsPopup::Clear() {
    LootboxAssetController* assets = Assets();
    for (const auto& ref : cells_)
        if (LootboxItemView* cell = ref.Get()) {
            cell->GetGameObject().SetActive(false);
            if (platform::Button* button = cell->GetButton()) button->onClick.RemoveAllListeners();
            if (assets) assets->ReturnItemView(LootboxAssetController::kCellKey, *cell);
        }
    cells_.clear();
    itemCells_ = 0;
}

} // namespace game::lootbox
