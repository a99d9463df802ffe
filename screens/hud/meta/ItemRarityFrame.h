#pragma once
// The rarity frame of the item description panel: when the shown item's
// rarity changes, the tint takes the rarity's colour and the frame its sprite
// and second colour. A rarity without a style keeps the tint and loses the
// frame's sprite.

#include "game/items/IItemBase.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/widgets/Image.h"
#include "screens/hud/meta/RarityStyleCatalog.h"

namespace game::hud {

class ItemRarityFrame : public platform::Behaviour {
    HF_TYPE_BODY(ItemRarityFrame)
public:
    platform::WeakRef<platform::Image> tint;
    platform::WeakRef<platform::Image> frame;
    // The shipped catalogue when not set.
    const RarityStyleCatalog* catalog = nullptr;

    void OnItemChanged(const IItemBase* previous, const IItemBase* next);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const RarityStyleCatalog* Catalog() const;
    const IItemBase* shown_ = nullptr;
    platform::Connection opened_;
};
HF_TYPE(ItemRarityFrame, "Survival.UI.Description.ItemRarityFrame", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ItemRarityFrame, tint, frame, catalog)

}  // namespace game::hud
