#include "screens/lootbox/LootboxShelf.h"

#include "platform/engine/GameObject.h"
#include "screens/lootbox/LootboxListView.h"
#include "screens/lootbox/LootboxWindow.h"

namespace game::lootbox {

void LootboxShelf::Initialize() {
    framework::UIPanel::Initialize();
    if (GetGameObject().ActiveInHierarchy()) Subscribe();
}

void LootboxShelf::Subscribe() {
    framework::UIPanel::Subscribe();
    if (LootboxController* lootboxes = Lootboxes(); lootboxes && !listening_) {
        lootboxes->AddLootboxChanged({this, &LootboxShelf::OnChanged});
        listening_ = true;
    }
    if (LootboxListView* view = list.Get()) {
        platform::WeakRef<LootboxShelf> self(this);
        clicked_ = view->CellClicked.Connect([self](const OwnedLootbox& box) {
            if (LootboxShelf* shelf = self.Get()) shelf->Open(box);
        });
    }
    Refresh();
}

void LootboxShelf::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (LootboxController* lootboxes = Lootboxes(); lootboxes && listening_)
        lootboxes->RemoveLootboxChanged({this, &LootboxShelf::OnChanged});
    listening_ = false;
    clicked_.Disconnect();
}

void LootboxShelf::Refresh() {
    LootboxListView* view = list.Get();
    const ILootboxModel* model = LootboxModel();
    if (!view || !model) return;
    std::vector<OwnedLootbox> owned;
    model->GetLootboxes(owned);
    view->Initialize(owned);
}

void LootboxShelf::Open(const OwnedLootbox& box) {
    if (LootboxWindow* shown = window.Get()) shown->Show(box.Config);
}

} // namespace game::lootbox
