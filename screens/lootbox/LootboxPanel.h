#pragma once
// The base of the loot box window's panels: a UI container that shows one box,
// given by Initialize(config). Binding sets the loot box controller and the
// asset controller; panels that draw no items leave the latter unused.

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIContainer.h"
#include "game/loot/lootbox/LootboxAssetController.h"
#include "game/loot/lootbox/LootboxController.h"
#include "platform/runtime/TypeInfo.h"

namespace game::lootbox {

// The two controller forms of every loot box panel.
class LootboxControllers : public framework::IControllerHandler<LootboxController>,
                           public framework::IControllerHandler<LootboxAssetController> {
public:
    LootboxController* Lootboxes() const { return framework::IControllerHandler<LootboxController>::GetController(); }
    LootboxAssetController* Assets() const {
        return framework::IControllerHandler<LootboxAssetController>::GetController();
    }
    const ILootboxModel* LootboxModel() const {
        LootboxController* lootboxes = Lootboxes();
        return lootboxes ? lootboxes->GetLootboxModel() : nullptr;
    }

protected:
    void ListBoth(framework::ControllerHandlerList& list) {
        list.Add<LootboxController>(*this);
        list.Add<LootboxAssetController>(*this);
    }
};

class LootboxPanel : public framework::UIContainer, public LootboxControllers {
    HF_TYPE_BODY(LootboxPanel)
public:
    virtual void Initialize(const LootboxConfig& config) = 0;
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { ListBoth(list); }

protected:
    using framework::UIContainer::Initialize;
};
HF_TYPE(LootboxPanel, "Scripts.Lootbox.View.AbstractLootboxPanel", HF_BASES(framework::UIContainer), .module = "Game",
        .creatable = false)

} // namespace game::lootbox
