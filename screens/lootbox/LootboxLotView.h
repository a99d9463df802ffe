#pragma once
// The shop lot that sells more of the shown box. Until the shop's own lot view
// takes a lot, the least of it stands here: the lot's object is shown with the
// lot's name, and hidden when no lot sells the box.

#include <cstdint>

#include "game/monetisation/shop/LootboxPurchaseController.h"
#include "screens/lootbox/LootboxPanel.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace game::lootbox {

class LootboxLotView : public LootboxPanel, public framework::IControllerHandler<LootboxPurchaseController> {
    HF_TYPE_BODY(LootboxLotView)
public:
    void Initialize(const LootboxConfig& config) override;
    void ListControllerHandlers(framework::ControllerHandlerList& list) override;

    // The lot shown; 0 when none.
    std::int32_t ShownLotId() const { return lotId_; }

    platform::WeakRef<platform::GameObject> lotView;
    platform::WeakRef<platform::Text> lotName;

protected:
    using LootboxPanel::Initialize;

private:
    std::int32_t lotId_ = 0;
};
HF_TYPE(LootboxLotView, "Scripts.Lootbox.View.LootboxLotView", HF_BASES(LootboxPanel), .module = "Game")
HF_RECORD_DERIVED(LootboxLotView, framework::UIContainer, lotView, lotName)

} // namespace game::lootbox
