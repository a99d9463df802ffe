/*
 * Shows a list of reward items as cells in a grid panel, on request of the ItemsUIEventController.
 * Its ItemsShown event leads to OnItemsShown, which returns the old cells to a pool, fills one
 * cell per item, pads the last row with blank cells and shows the panel; Close hides it and
 * returns the cells. A tap on an item cell goes back to the events controller to show the item's
 * description. Cells are held weakly throughout, since the scene may destroy them at any time.
 */
#include "game/monetisation/shop/ui/AdditionalItemsUIController.h"

#include <optional>
#include <string>

#include "game/crafting/RewardProvider.h"
#include "game/items/IItemBase.h"
#include "game/monetisation/rewards/views/RewardItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/widgets/Button.h"

namespace game {

AdditionalItemsUIController::AdditionalItemsUIController()
    : pool_(std::make_unique<framework::StackPool<CellRef>>(0, [this] { return MakeCell(); },
                                                            [](CellRef& cell) {
                                                                // The pool can hold references to cells that are
                                                                // already destroyed, hence the check before hiding
                                                                // one.
                                                                if (RewardItemView* view = cell.Get())
                                                                    view->GetGameObject().SetActive(false);
                                                            })) {}

AdditionalItemsUIController::~AdditionalItemsUIController() = default;

void AdditionalItemsUIController::Initialize() {
    framework::UIPanel::Initialize();
    // Listen is tried here and in Subscribe, because the button or the events controller may be
    // missing at the first call; what is already attached isn't added again.
    Listen();
    SetActive(false);
}

void AdditionalItemsUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    Listen();
}

void AdditionalItemsUIController::Unsubscribe() {
    StopListening();
    framework::UIPanel::Unsubscribe();
}

void AdditionalItemsUIController::OnDestroy() {
    StopListening();
    // The button's listener stays through Unsubscribe and is removed only here, while the
    // ItemsShown handler goes at both points.
    if (platform::Button* button = closeButton.Get(); button && closeBound_)
        button->onClick.RemoveListener({this, &AdditionalItemsUIController::Close});
    closeBound_ = false;
}

// The panel's own object stays active while its target shows and hides, so it
// hears every list; binding may come after the first enable, hence the retry.
void AdditionalItemsUIController::Listen() {
    if (platform::Button* button = closeButton.Get(); button && !closeBound_) {
        button->onClick.AddListener({this, &AdditionalItemsUIController::Close});
        closeBound_ = true;
    }
    // Holds the controller that got the handler, so StopListening removes it from that one. If
    // that controller is destroyed, the reference reads empty and the next call attaches to its
    // successor.
    if (listened_) return;
    ItemsUIEventController* events = IControllerHandler<ItemsUIEventController>::GetController();
    if (!events) return;
    events->ItemsShown.Add({this, &AdditionalItemsUIController::OnItemsShown});
    listened_ = events;
}

void AdditionalItemsUIController::StopListening() {
    if (ItemsUIEventController* events = listened_.Get())
        events->ItemsShown.Remove({this, &AdditionalItemsUIController::OnItemsShown});
    listened_.Reset();
}

AdditionalItemsUIController::CellRef AdditionalItemsUIController::MakeCell() {
    RewardsController* rewards = IControllerHandler<RewardsController>::GetController();
    const RewardProvider* provider = rewards ? rewards->GetModel() : nullptr;
    const platform::Prefab* source = provider ? provider->RewardAssetsCollection().RewardView : nullptr;
    platform::GridLayoutGroup* layout = grid.Get();
    // Either one missing yields an empty reference, which OnItemsShown takes as the sign to stop
    // adding cells.
    if (!source || !layout) {
        platform::Log::Error(std::string(kTag) + (source ? " No grid for the cells" : " No reward cell template"),
                             this);
        return {};
    }
    platform::GameObject* made = platform::Instantiate(*source, &layout->GetTransform());
    RewardItemView* cell = made ? made->GetComponent<RewardItemView>() : nullptr;
    if (!cell) {
        platform::Log::Error(std::string(kTag) + " The reward cell template has no RewardItemView", this);
        return {};
    }
    // A new cell starts hidden, like one returned to the pool; whoever takes it switches it on.
    made->SetActive(false);
    ++created_;
    return CellRef(cell);
}

// A pooled cell destroyed with its scene is passed over.
RewardItemView* AdditionalItemsUIController::TakeCell() {
    // Each Get takes one reference out, so dead ones are dropped until a live cell turns up or the
    // pool is empty; the last Get then has MakeCell build a new one, which may fail and give null.
    while (pool_->IdleCount() > 0)
        if (RewardItemView* cell = pool_->Get().Get()) return cell;
    return pool_->Get().Get();
}

// Destroyed cells aren't put back; the rest are moved into the pool, so the list holds only
// emptied references until it is cleared.
void AdditionalItemsUIController::ReleaseAll() {
    for (CellRef& cell : shown_)
        if (cell) pool_->Release(std::move(cell));
    shown_.clear();
}

void AdditionalItemsUIController::OnItemsShown(const ItemsUIEventController::Entries& entries) {
    // Done first, so that the cells of the previous list can be reused for this one.
    ReleaseAll();
    RewardsController* rewards = IControllerHandler<RewardsController>::GetController();
    const RewardProvider* provider = rewards ? rewards->GetModel() : nullptr;
    platform::WeakRef<AdditionalItemsUIController> self(this);
    for (const AdditionalItem& entry : entries) {
        if (!entry.Item) continue;
        RewardItemView* cell = TakeCell();
        if (!cell) break;
        cell->GetGameObject().SetActive(true);
        // A reused cell keeps its old place among the grid's children; moving it to the end makes
        // the cells follow the order of the entries.
        cell->GetTransform().SetAsLastSibling();
        // The tap comes later, when the panel or the cell may be gone, so the handler holds both
        // weakly and carries its own copy of the item's name.
        platform::WeakRef<RewardItemView> at(cell);
        cell->Initialize(std::to_string(entry.Count),
                         [self, at, name = entry.Item->ItemName()] {
                             AdditionalItemsUIController* panel = self.Get();
                             RewardItemView* tapped = at.Get();
                             if (!panel || !tapped) return;
                             if (auto* events = panel->IControllerHandler<ItemsUIEventController>::GetController())
                                 events->ShowItemDescription(name, &tapped->GetTransform());
                         },
                         entry.Item->ItemIcon(), provider ? provider->GetRaritySprite(entry.Rare) : nullptr);
        const RarityStyle* style = provider ? provider->GetRarityStyleByRare(entry.Rare) : nullptr;
        if (style) {
            cell->SetRareColor(style->FrameColor);
            cell->SetLight(style->Sprite, style->LightColor);
        } else {
            // A pooled cell may still carry the colour and light of an earlier item, so they are
            // reset when no style is found.
            cell->SetRareColor(std::nullopt);
            cell->SetLight(nullptr, std::nullopt);
        }
        shown_.emplace_back(cell);
    }
    // Fills up the last row with blank cells. With 4 columns and 6 items, k is 2 and 4 - 2 = 2
    // blanks are added; with 8 items k is 0 and none are. k is taken before the loop because
    // shown_ grows inside it.
    const int columns = grid ? grid->constraintCount : 0;
    if (columns > 0) {
        const std::size_t n = static_cast<std::size_t>(columns);
        const std::size_t k = shown_.size() % n;
        for (std::size_t i = 0; k != 0 && i < n - k; ++i) {
            RewardItemView* cell = TakeCell();
            if (!cell) break;
            cell->GetGameObject().SetActive(true);
            cell->GetTransform().SetAsLastSibling();
            cell->Initialize(std::string(), {}, nullptr,
                             provider ? provider->RewardAssetsCollection().RareVoidSprite : nullptr);
            cell->SetRareColor(std::nullopt);
            cell->SetLight(nullptr, std::nullopt);
            shown_.emplace_back(cell);
        }
    }
    // Reached even when there were no entries or no cell could be made, so the panel then opens
    // empty.
    SetActive(true);
}

void AdditionalItemsUIController::Close() {
    SetActive(false);
    ReleaseAll();
}

// The blank cells that pad the last row are included; destroyed ones are left out, so the result
// can be shorter than shown_.
std::vector<RewardItemView*> AdditionalItemsUIController::Shown() const {
    std::vector<RewardItemView*> cells;
    for (const CellRef& cell : shown_)
        if (RewardItemView* view = cell.Get()) cells.push_back(view);
    return cells;
}

}  // namespace game
