#pragma once
// Least stand-in of the mailbox's loot box shelf until the mailbox window
// brings its own: it keeps a list view filled with the owned boxes (again at
// every change of a count) and opens the loot box window with the box whose
// cell is clicked. It stands after the list on the list's object, so that the
// list's own clearing when shown runs first.

#include "framework/views/UIPanel.h"
#include "platform/runtime/Event.h"
#include "screens/lootbox/LootboxPanel.h"

namespace game::lootbox {

class LootboxListView;
class LootboxWindow;

class LootboxShelf : public framework::UIPanel, public LootboxControllers {
    HF_TYPE_BODY(LootboxShelf)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& handlers) override { ListBoth(handlers); }
    void Refresh();

    platform::WeakRef<LootboxListView> list;
    platform::WeakRef<LootboxWindow> window;

protected:
    // Shown before its tree was bound, it subscribes again now.
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnChanged(const OwnedLootbox&) { Refresh(); }
    void Open(const OwnedLootbox& box);

    platform::Connection clicked_;
    bool listening_ = false;
};
HF_TYPE(LootboxShelf, "Scripts.Lootbox.View.LootboxShelf", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(LootboxShelf, framework::UIPanel, list, window)

} // namespace game::lootbox
