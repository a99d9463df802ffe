#pragma once
// Opening a box: the open button spends one box (the loot box controller
// grants the item at once), builds a roulette of the box's items in shuffled
// order and scrolls it to the first cell of the item won; when the scroll ends
// the result view shows the item. Until then the panel is busy and further
// presses do nothing, so two quick presses spend one box. Open-again opens the
// next box and drops a new model.

#include <optional>
#include <vector>

#include "screens/lootbox/LootboxPanel.h"

namespace platform {
class Animator;
class Button;
}  // namespace platform

namespace game::lootbox {

class LootboxOpenView;
class LootboxRewardsView;
class LootboxRouletteStrip;

class LootboxAssetView : public LootboxPanel {
    HF_TYPE_BODY(LootboxAssetView)
public:
    void Initialize(const LootboxConfig& config) override;
    void Open();
    void OpenAgain();

    bool IsBusy() const { return busy_; }
    const std::vector<LootboxItem>& Result() const { return result_; }
    const std::vector<LootboxItem>& RouletteItems() const { return roulette_; }

    platform::WeakRef<LootboxRouletteStrip> roulette;
    platform::WeakRef<platform::Animator> animator;
    platform::WeakRef<platform::Button> openButton;
    platform::WeakRef<platform::Button> openAgainButton;
    platform::WeakRef<LootboxRewardsView> resultView;
    platform::WeakRef<LootboxOpenView> openView;

protected:
    using LootboxPanel::Initialize;
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void BuildRoulette();
    void ReturnRouletteCells();
    void OnRouletteFinished();
    void SetBool(const char* name, bool value);
    static void Shuffle(std::vector<LootboxItem>& items);

    std::optional<LootboxConfig> config_;
    std::vector<LootboxItem> result_;
    std::vector<LootboxItem> roulette_;
    std::vector<platform::WeakRef<LootboxItemView>> rouletteCells_;
    bool busy_ = false;
    bool subscribed_ = false;
};
HF_TYPE(LootboxAssetView, "Scripts.Lootbox.View.LootboxAssetView", HF_BASES(LootboxPanel), .module = "Game")
HF_RECORD_DERIVED(LootboxAssetView, framework::UIContainer, roulette, animator, openButton, openAgainButton, resultView,
                  openView)

} // namespace game::lootbox
