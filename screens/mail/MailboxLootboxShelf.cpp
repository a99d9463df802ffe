/*
 * Keeps one cell for each owned loot box and swaps the mailbox for the loot box window when a cell
 * is pressed. Subscribe first brings the cells in line with the model, then controller events add,
 * update or remove them one at a time. Two subscriptions have different lifetimes: the
 * controller's ends in Unsubscribe, while the box window's hide event is heard until OnDestroy.
 * The openedHere_ flag links Open to OnWindowClosed, so that the mailbox returns just for windows
 * opened from this shelf.
 */
#include "screens/mail/MailboxLootboxShelf.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "screens/lootbox/LootboxWindow.h"
#include "ui/windows/UIWindow.h"

namespace game::mail {

void MailboxLootboxShelf::ListControllerHandlers(framework::ControllerHandlerList& list) {
    ListBoth(list);
    list.Add<MailBoxStateController>(*this);
}

std::vector<StorePackLabel*> MailboxLootboxShelf::Cells() const {
    std::vector<StorePackLabel*> out;
    // Cells that have been destroyed elsewhere are left out, so callers get no null pointers.
    for (const auto& ref : cells_)
        if (StorePackLabel* cell = ref.Get()) out.push_back(cell);
    return out;
}

StorePackLabel* MailboxLootboxShelf::CellOf(std::int32_t lootboxId) const {
    for (StorePackLabel* cell : Cells())
        if (cell->Id == lootboxId) return cell;
    return nullptr;
}

lootbox::LootboxWindow* MailboxLootboxShelf::Window() {
    // The search is repeated on later calls until a window is found; of several, the first one is
    // taken.
    if (!window_) {
        // The scene's loot box window; a scene without one leaves the cells inert.
        auto found = platform::FindObjectsOfType<lootbox::LootboxWindow>(true);
        if (!found.empty()) window_ = found.front();
    }
    return window_.Get();
}

void MailboxLootboxShelf::Initialize() {
    framework::UIPanel::Initialize();
    // Heard while the shelf itself is hidden behind the box window it opened.
    if (lootbox::LootboxWindow* window = Window(); window && window->window && !hearingWindow_) {
        window->window->AddOnHide({this, &MailboxLootboxShelf::OnWindowClosed});
        hearingWindow_ = true;
    }
    Subscribe();
}

void MailboxLootboxShelf::OnDestroy() {
    // Reads window_ directly instead of calling Window(), so tearing down does not start a new
    // scene search.
    if (lootbox::LootboxWindow* window = window_.Get(); window && window->window && hearingWindow_)
        window->window->RemoveOnHide({this, &MailboxLootboxShelf::OnWindowClosed});
    hearingWindow_ = false;
}

void MailboxLootboxShelf::Subscribe() {
    framework::UIPanel::Subscribe();
    LootboxController* lootboxes = Lootboxes();
    // A non-null listeningTo_ means the handlers are in place, so a second call must neither add
    // them again nor rebuild the cells.
    if (!lootboxes || listeningTo_) return;
    lootboxes->AddLootboxChanged({this, &MailboxLootboxShelf::UpdateCount});
    lootboxes->AddLootboxAdded({this, &MailboxLootboxShelf::AddOrUpdate});
    // Remembered so that Unsubscribe removes the handlers from this same controller.
    listeningTo_ = lootboxes;
    // Counts may have dropped to 0 while nothing was listening, and no event will come for those
    // cells now.
    DropEmpty();
    if (const ILootboxModel* model = LootboxModel()) {
        std::vector<OwnedLootbox> owned;
        for (const OwnedLootbox& box : model->GetLootboxes(owned)) AddOrUpdate(box);
    }
}

void MailboxLootboxShelf::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (LootboxController* lootboxes = listeningTo_.Get()) {
        lootboxes->RemoveLootboxChanged({this, &MailboxLootboxShelf::UpdateCount});
        lootboxes->RemoveLootboxAdded({this, &MailboxLootboxShelf::AddOrUpdate});
    }
    listeningTo_ = nullptr;
}

void MailboxLootboxShelf::AddOrUpdate(const OwnedLootbox& box) {
    StorePackLabel* cell = CellOf(box.Config.LootboxId);
    // A grant's event carries the boxes granted; the shelf shows the boxes owned.
    const ILootboxModel* model = LootboxModel();
    // If a grant of 2 brings the model's count to 5, the cell shows 5, not 2. Without a model the
    // event's own count is used.
    const std::int32_t owned = model ? model->GetLootbox(box.Config.LootboxId).Count : box.Count;
    if (owned <= 0) {
        if (cell) Remove(*cell);
        return;
    }
    if (!cell) {
        StorePackLabel* original = cellTemplate.Get();
        platform::Transform* parent = cellsParent.Get();
        // Without a template or a parent no cell can be made, and the box is left out.
        if (!original || !parent) return;
        cell = &platform::Instantiate(*original, parent);
        cell->GetGameObject().SetActive(true);
        if (platform::Button* button = cell->button.Get()) {
            // The button's listener may outlive the shelf, so it holds a weak reference. The
            // config is copied because box is just a reference that ends with this call.
            platform::WeakRef<MailboxLootboxShelf> self(this);
            const LootboxConfig config = box.Config;
            // Added once, when the cell is made; later updates of the same cell reuse it, so one
            // press opens one window.
            button->onClick.AddListener(std::function<void()>([self, config] {
                if (MailboxLootboxShelf* shelf = self.Get()) shelf->Open(config);
            }));
        }
        cells_.emplace_back(cell);
    }
    cell->SetCount(owned < 1 ? std::string() : std::to_string(owned));
    // CellOf finds the cell by this id, so without it the next event for the box would make a
    // second cell.
    cell->Id = box.Config.LootboxId;
    cell->SetText(box.Config.NameKey);
    if (LootboxAssetController* assets = Assets()) cell->SetIcon(assets->GetLootboxSprite(box.Config.Sprite));
}

void MailboxLootboxShelf::UpdateCount(const OwnedLootbox& box) {
    StorePackLabel* cell = CellOf(box.Config.LootboxId);
    // A change to a box without a cell is ignored here; new cells come from AddOrUpdate.
    if (!cell) return;
    if (box.Count <= 0) {
        Remove(*cell);
        return;
    }
    cell->SetCount(std::to_string(box.Count));
}

void MailboxLootboxShelf::DropEmpty() {
    const ILootboxModel* model = LootboxModel();
    if (!model) return;
    // Cells() returns a separate vector, so Remove can erase from cells_ while this loop runs.
    for (StorePackLabel* cell : Cells())
        if (model->GetLootbox(cell->Id).Count == 0) Remove(*cell);
}

void MailboxLootboxShelf::Remove(StorePackLabel& cell) {
    // The reference is erased while the cell still exists, because the match compares live
    // pointers.
    cells_.erase(std::remove_if(cells_.begin(), cells_.end(), [&](const auto& ref) { return ref.Get() == &cell; }),
                 cells_.end());
    platform::Destroy(cell.GetGameObject());
}

void MailboxLootboxShelf::Open(const LootboxConfig& config) {
    lootbox::LootboxWindow* window = Window();
    if (!window) return;
    // Set before either window changes state, so that OnWindowClosed already knows who opened the
    // box window.
    openedHere_ = true;
    // The box window takes the mailbox's place until it closes.
    if (MailBoxStateController* state = framework::IControllerHandler<MailBoxStateController>::GetController())
        state->CloseMailBox();
    window->Show(config);
}

void MailboxLootboxShelf::OnWindowClosed() {
    // The box window can also be opened from elsewhere, and closing it then must not bring up the
    // mailbox.
    if (!openedHere_) return;
    // Cleared before the calls below, so one opening leads to one return even if the hide event
    // comes again.
    openedHere_ = false;
    if (lootbox::LootboxWindow* window = window_.Get()) window->SetActive(false);
    if (MailBoxStateController* state = framework::IControllerHandler<MailBoxStateController>::GetController())
        state->OpenMailBox();
}

}  // namespace game::mail
