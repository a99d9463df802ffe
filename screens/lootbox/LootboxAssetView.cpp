#include "screens/lootbox/LootboxAssetView.h"

#include <algorithm>

#include "framework/views/UIManager.h"
#include "game/loot/lootbox/LootboxItemView.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Random.h"
#include "platform/ui/widgets/Button.h"
#include "screens/lootbox/LootboxOpenView.h"
#include "screens/lootbox/LootboxRewardsView.h"
#include "screens/lootbox/LootboxRouletteStrip.h"

namespace game::lootbox {

void LootboxAssetView::Initialize() {
    LootboxPanel::Initialize();
    SetActive(false);
    if (LootboxRewardsView* view = resultView.Get())
        if (framework::UIManager* manager = GetUIManager()) manager->BindControllers(*view);
}

void LootboxAssetView::Subscribe() {
    LootboxPanel::Subscribe();
    if (subscribed_) return;
    subscribed_ = true;
    if (LootboxRouletteStrip* strip = roulette.Get())
        strip->AddScrollFinished({this, &LootboxAssetView::OnRouletteFinished});
    if (platform::Button* button = openButton.Get()) button->onClick.AddListener({this, &LootboxAssetView::Open});
    if (platform::Button* button = openAgainButton.Get())
        button->onClick.AddListener({this, &LootboxAssetView::OpenAgain});
}

void LootboxAssetView::Unsubscribe() {
    LootboxPanel::Unsubscribe();
    if (subscribed_) {
        if (LootboxRouletteStrip* strip = roulette.Get())
            strip->RemoveScrollFinished({this, &LootboxAssetView::OnRouletteFinished});
        if (platform::Button* button = openButton.Get()) button->onClick.RemoveListener({this, &LootboxAssetView::Open});
        if (platform::Button* button = openAgainButton.Get())
            button->onClick.RemoveListener({this, &LootboxAssetView::OpenAgain});
    }
    subscribed_ = false;
    busy_ = false;
}

void LootboxAssetView::SetBool(const char* name, bool value) {
    if (platform::Animator* panelAnimator = animator.Get()) panelAnimator->SetBool(name, value);
}

void LootboxAssetView::Initialize(const LootboxConfig& config) {
    SetBool("Reward", false);
    SetBool("Open", false);
    config_ = config;
}

void LootboxAssetView::Open() {
    if (busy_) return;
    busy_ = true;
    result_.clear();
    LootboxController* lootboxes = Lootboxes();
    if (lootboxes && config_) lootboxes->OpenLootboxes(config_->LootboxId, 1, result_);
    if (result_.empty()) {
        busy_ = false;
        return;
    }
    BuildRoulette();
    const std::string& won = result_.front().ItemName();
    auto at = std::find_if(roulette_.begin(), roulette_.end(),
                           [&](const LootboxItem& item) { return item.ItemName() == won; });
    const int position = at == roulette_.end() ? 0 : static_cast<int>(at - roulette_.begin());
    if (at != roulette_.end()) result_.assign(1, *at);
    SetBool("Open", true);
    if (LootboxOpenView* stage = openView.Get()) stage->SetAnimatorTrigger("Open");
    if (LootboxRouletteStrip* strip = roulette.Get()) strip->ScrollTo(position);
    else OnRouletteFinished();
}

void LootboxAssetView::OpenAgain() {
    Open();
    SetBool("Reward", false);
    if (LootboxOpenView* stage = openView.Get()) stage->SetAnimatorTrigger("Drop");
}

void LootboxAssetView::Shuffle(std::vector<LootboxItem>& items) {
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) std::swap(items[static_cast<std::size_t>(i)],
                                          items[static_cast<std::size_t>(platform::Random::Range(0, n))]);
}

void LootboxAssetView::ReturnRouletteCells() {
    LootboxAssetController* assets = Assets();
    for (const auto& ref : rouletteCells_)
        if (LootboxItemView* cell = ref.Get()) {
            cell->GetGameObject().SetActive(false);
            if (assets) assets->ReturnItemView(LootboxAssetController::kCellKey, *cell);
        }
    rouletteCells_.clear();
}

void LootboxAssetView::BuildRoulette() {
    LootboxRouletteStrip* strip = roulette.Get();
    if (strip) strip->Clear();
    ReturnRouletteCells();
    roulette_.clear();
    if (const ILootboxModel* model = LootboxModel(); model && config_)
        model->ReadLootboxItems(config_->LootboxId, roulette_);
    Shuffle(roulette_);
    LootboxAssetController* assets = Assets();
    if (!assets || !strip) return;
    const platform::Vector3 here = GetGameObject().GetTransform().Position();
    for (const LootboxItem& item : roulette_) {
        LootboxItemView* cell = assets->TakeItemView(LootboxAssetController::kCellKey);
        if (!cell) break;
        cell->GetGameObject().SetActive(true);
        assets->FillCell(*cell, item);
        cell->GetTransform().SetLocalScale({1, 1, 1});
        cell->GetTransform().SetPosition({here.x, here.y, 0});
        rouletteCells_.emplace_back(cell);
        strip->AddItemView(cell->GetGameObject());
    }
    strip->FillCells();
}

void LootboxAssetView::OnRouletteFinished() {
    busy_ = false;
    if (!config_) return;
    if (LootboxRewardsView* view = resultView.Get()) view->Initialize(result_, config_->LootboxId);
    SetBool("Reward", true);
    SetBool("Open", false);
    if (LootboxOpenView* stage = openView.Get()) stage->SetAnimatorTrigger("Reward");
    if (const ILootboxModel* model = LootboxModel()) config_ = model->ReadLootbox(config_->LootboxId);
}

} // namespace game::lootbox
