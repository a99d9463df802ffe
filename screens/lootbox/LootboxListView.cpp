#include "screens/lootbox/LootboxListView.h"

#include "game/loot/lootbox/LootboxItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"

namespace game::lootbox {

void LootboxListView::Subscribe() {
    framework::UIPanel::Subscribe();
    Clear();
}

void LootboxListView::Clear() {
    LootboxAssetController* assets = Assets();
    for (const auto& ref : cells_)
        if (LootboxItemView* cell = ref.Get()) {
            cell->GetGameObject().SetActive(false);
            if (platform::Button* button = cell->GetButton()) button->onClick.RemoveAllListeners();
            if (assets) assets->ReturnItemView(LootboxAssetController::kCellKey, *cell);
        }
    cells_.clear();
    shown_.clear();
}

std::vector<LootboxItemView*> LootboxListView::Cells() const {
    std::vector<LootboxItemView*> out;
    if (platform::Transform* parent = container.Get())
        for (platform::Transform* child : parent->Children())
            if (auto* cell = child->GetGameObject().GetComponent<LootboxItemView>();
                cell && cell->GetGameObject().ActiveSelf())
                out.push_back(cell);
    return out;
}

void LootboxListView::Initialize(const std::vector<OwnedLootbox>& boxes) {
    Clear();
    platform::Transform* parent = container.Get();
    if (parent) parent->GetGameObject().SetActive(true);
    LootboxAssetController* assets = Assets();
    const ILootboxModel* model = LootboxModel();
    std::vector<LootboxItem> items;
    for (const OwnedLootbox& box : boxes) {
        LootboxItemView* cell = assets ? assets->TakeItemView(LootboxAssetController::kCellKey) : nullptr;
        if (!cell) break;
        platform::Transform& transform = cell->GetTransform();
        if (parent) transform.SetParent(parent, false);
        transform.SetLocalScale({1, 1, 1});
        cell->GetGameObject().SetActive(true);
        transform.SetAsFirstSibling();
        cell->Initialize(box.Count < 2 ? std::string() : std::to_string(box.Count), assets->GetIcon(box.Config.Sprite),
                         assets->GetRareSprite(RarityName(RewardRarity::Grey)));
        items.clear();
        if (model) model->ReadLootboxItems(box.Config.LootboxId, items);
        assets->TintCell(*cell, items.empty() ? LootboxItem() : items.front(), true);
        if (platform::Button* button = cell->GetButton()) {
            platform::WeakRef<LootboxListView> self(this);
            button->onClick.AddListener(std::function<void()>([self, box] {
                if (LootboxListView* view = self.Get()) view->CellClicked.Invoke(box);
            }));
        }
        cells_.emplace_back(cell);
        shown_.push_back(box);
    }
    if (shown_.empty()) {
        if (parent) parent->GetGameObject().SetActive(false);
        return;
    }
    platform::GameObject* single = singleMarker.Get();
    platform::GameObject* several = severalMarker.Get();
    if (single && several) {
        single->SetActive(shown_.size() == 1);
        several->SetActive(shown_.size() > 1);
    }
}

} // namespace game::lootbox
