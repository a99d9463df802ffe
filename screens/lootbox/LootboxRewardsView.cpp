#include "screens/lootbox/LootboxRewardsView.h"

#include <algorithm>

#include "game/loot/lootbox/LootboxItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace game::lootbox {

std::vector<LootboxItem>& LootboxRewardsView::Scratch() {
    static std::vector<LootboxItem> scratch;
    return scratch;
}

void LootboxRewardsView::ListControllerHandlers(framework::ControllerHandlerList& list) {
    LootboxPanel::ListControllerHandlers(list);
    list.Add<ItemsUIEventController>(*this);
}

void LootboxRewardsView::Initialize(const LootboxConfig& config) {
    std::vector<LootboxItem>& items = Scratch();
    items.clear();
    if (const ILootboxModel* model = LootboxModel()) model->ReadLootboxItems(config.LootboxId, items);
    Show(items);
    shownBox_ = config.LootboxId;
}

void LootboxRewardsView::Initialize(const std::vector<LootboxItem>& items, std::int32_t /*lootboxId*/) {
    std::vector<LootboxItem>& scratch = Scratch();
    scratch.assign(items.begin(), items.end());
    Show(scratch);
    shownBox_ = -1;
}

void LootboxRewardsView::ShowAll() {
    showAll.Invoke();
    if (shownBox_ < 0) return;
    if (ItemsUIEventController* items = framework::IControllerHandler<ItemsUIEventController>::GetController())
        items->ShowLootboxItems(shownBox_);
}

void LootboxRewardsView::Place(LootboxItemView& cell) {
    platform::GameObject& object = cell.GetGameObject();
    object.SetActive(true);
    if (platform::Transform* parent = content.Get()) object.GetTransform().SetParent(parent, false);
    object.GetTransform().SetLocalScale({1, 1, 1});
}

void LootboxRewardsView::Show(std::vector<LootboxItem>& items) {
    Clear();
    LootboxAssetController* assets = Assets();
    if (!assets) return;
    std::sort(items.begin(), items.end(), [this](const LootboxItem& a, const LootboxItem& b) {
        return ascending ? a.Rare() < b.Rare() : b.Rare() < a.Rare();
    });
    const int count = static_cast<int>(items.size());
    int i = 0;
    for (const LootboxItem& item : items) {
        ++i;
        if (i == maximum && i < count && showMore) {
            LootboxItemView* cell = assets->TakeItemView(moreCellKey);
            if (!cell) break;
            cell->Initialize("+" + std::to_string(count - maximum), assets->DefaultIcon, assets->DefaultRareSprite);
            if (platform::Button* button = cell->GetButton())
                button->onClick.AddListener(platform::Delegate<void()>(this, &LootboxRewardsView::ShowAll));
            assets->TintCell(*cell, item, true);
            more_ = cell;
            Place(*cell);
        } else {
            LootboxItemView* cell = assets->TakeItemView(cellKey);
            if (!cell) break;
            assets->FillCell(*cell, item);
            if (platform::Button* button = cell->GetButton()) {
                platform::WeakRef<LootboxRewardsView> self(this);
                platform::WeakRef<platform::Transform> at(&cell->GetTransform());
                button->onClick.AddListener(std::function<void()>([self, at, name = item.ItemName()] {
                    if (LootboxRewardsView* view = self.Get())
                        if (auto* details = view->framework::IControllerHandler<ItemsUIEventController>::GetController())
                            details->ShowItemDescription(name, at.Get());
                }));
            }
            cells_.emplace_back(cell);
            Place(*cell);
        }
        if (i == maximum) break;
    }
    while (i < maximum && fillEmpty) {
        LootboxItemView* cell = assets->TakeItemView(cellKey);
        if (!cell) break;
        assets->FillEmptyCell(*cell);
        cells_.emplace_back(cell);
        Place(*cell);
        ++i;
    }
    if (platform::Transform* parent = content.Get())
        if (auto* scroll = parent->GetGameObject().GetComponentInParent<platform::ScrollRect>(true))
            scroll->SetNormalizedPosition({0, 0});
}

void LootboxRewardsView::Clear() {
    LootboxAssetController* assets = Assets();
    for (const auto& ref : cells_) {
        LootboxItemView* cell = ref.Get();
        if (!cell) continue;
        cell->GetGameObject().SetActive(false);
        if (platform::Button* button = cell->GetButton()) button->onClick.RemoveAllListeners();
        if (assets) assets->ReturnItemView(cellKey, *cell);
    }
    cells_.clear();
    if (LootboxItemView* cell = more_.Get()) {
        cell->GetGameObject().SetActive(false);
        if (platform::Button* button = cell->GetButton()) button->onClick.RemoveAllListeners();
        if (assets) assets->ReturnItemView(moreCellKey, *cell);
    }
    more_ = nullptr;
}

} // namespace game::lootbox
