#pragma once
// The item-list panel: every list of items raised by ItemsUIEventController
// (a reward's items, a loot box's contents, a ready list) as a grid of reward
// item cells, the last row completed with empty cells. Cells come from a pool
// and go back to it before the next list, so the panel never shows stale or
// extra cells. A tap on an item cell opens that item's description; the close
// button hides the panel and gives the cells back.

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/patterns/StackPool.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class GridLayoutGroup;
}  // namespace platform

namespace game {

class RewardItemView;

class AdditionalItemsUIController : public framework::UIPanel,
                                    public framework::IControllerHandler<ItemsUIEventController>,
                                    public framework::IControllerHandler<RewardsController> {
    HF_TYPE_BODY(AdditionalItemsUIController)
public:
    static constexpr const char* kTag = "[AdditionalItemsUIController]";

    AdditionalItemsUIController();
    ~AdditionalItemsUIController() override;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<ItemsUIEventController>(*this);
        list.Add<RewardsController>(*this);
    }

    // The cells under the grid.
    platform::WeakRef<platform::GridLayoutGroup> grid;
    platform::WeakRef<platform::Button> closeButton;

    // The cells on show, items first, then the empty ones.
    std::vector<RewardItemView*> Shown() const;
    // Cells made so far (the pool grows only when every cell is on show).
    std::size_t CreatedCells() const { return created_; }
    void Close();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    using CellRef = platform::WeakRef<RewardItemView>;

    void Listen();
    void StopListening();
    void OnItemsShown(const ItemsUIEventController::Entries& entries);
    void ReleaseAll();
    RewardItemView* TakeCell();
    CellRef MakeCell();

    std::unique_ptr<framework::StackPool<CellRef>> pool_;
    std::vector<CellRef> shown_;
    platform::WeakRef<ItemsUIEventController> listened_;
    std::size_t created_ = 0;
    bool closeBound_ = false;
};
HF_TYPE(AdditionalItemsUIController, "Scripts.Shop.View.AdditionalItemsUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(AdditionalItemsUIController, framework::UIPanel, grid, closeButton)

}  // namespace game
