#pragma once
// Owned or granted boxes as cells, the last box of the list first on screen:
// the box's picture, the Grey badge, the count from 2 up, and the colours of
// the box's first item. With one box the single marker shows, with more the
// several marker; with none the container hides.

#include <vector>

#include "framework/views/UIPanel.h"
#include "screens/lootbox/LootboxPanel.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game::lootbox {

class LootboxListView : public framework::UIPanel, public LootboxControllers {
    HF_TYPE_BODY(LootboxListView)
public:
    void Initialize(const std::vector<OwnedLootbox>& boxes);
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { ListBoth(list); }
    void Clear();

    // The shown cells, top of the container first.
    std::vector<LootboxItemView*> Cells() const;
    const std::vector<OwnedLootbox>& Shown() const { return shown_; }

    platform::WeakRef<platform::Transform> container;
    platform::WeakRef<platform::GameObject> singleMarker;
    platform::WeakRef<platform::GameObject> severalMarker;

    // Raised with a box whose cell was clicked.
    platform::Event<const OwnedLootbox&> CellClicked{platform::EventErrorPolicy::LogAndContinue};

protected:
    using framework::UIPanel::Initialize;
    void Subscribe() override;

private:
    std::vector<platform::WeakRef<LootboxItemView>> cells_;
    std::vector<OwnedLootbox> shown_;
};
HF_TYPE(LootboxListView, "Scripts.Lootbox.View.LootboxListView", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(LootboxListView, framework::UIPanel, container, singleMarker, severalMarker)

} // namespace game::lootbox
