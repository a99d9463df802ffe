/*
 * Builds an equipment handler from scene fields, lends it to the player beside it and takes it
 * back at the end. Awake sets the handler up, Start shows what is already worn, and Release cuts
 * the links from both OnDestroy and the destructor. The player holds a bare pointer to a member of
 * this component, which is why Release has to clear it.
 */
#include "game/items/equipment/CharacterEquipmentVisuals.h"

#include "game/items/InventoryPlayer.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/equipment/CharacterUI.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

CharacterEquipmentVisuals::CharacterEquipmentVisuals() = default;
CharacterEquipmentVisuals::~CharacterEquipmentVisuals() { Release(); }

void CharacterEquipmentVisuals::Awake() {
    // A copy: the handler works on its own binders, and later changes to the scene field do not
    // reach it.
    handler_.binders = binders;
    for (const EquipmentTypeVisual& type : types) {
        std::unique_ptr<ItemEquipmentHandlerBase> placement;
        if (type.placement == "Replace")
            placement = std::make_unique<ItemReplaceEquipmentHandler>();
        else if (type.placement == "Child")
            placement = std::make_unique<ItemChildEquipmentHandler>();
        else {
            platform::Log::Warning("Equipment type " + type.name + " has an unknown placement " + type.placement, this);
            continue;
        }
        placement->positionOffset = type.positionOffset;
        placement->rotationOffset = type.rotationOffset;
        // The handler keeps a bare pointer while placements_ owns the object. A type name listed
        // twice ends up with its last placement.
        handler_.typeHandlers[type.name] = placement.get();
        placements_.push_back(std::move(placement));
    }
    player_ = GetGameObject().GetComponent<InventoryPlayer>();
    if (InventoryPlayer* player = player_.Get()) player->handler = &handler_;
}

// The player ties its equipment collection to itself when it initialises,
// which may be before this woke; the collection learns the handler here.
void CharacterEquipmentVisuals::Start() { ShowWorn(); }

void CharacterEquipmentVisuals::ShowWorn() {
    InventoryPlayer* player = player_.Get();
    CharacterUI* collection = player ? player->characterUI() : nullptr;
    if (!collection || collection->character() != player) return;
    if (handler_.characterCollection != collection) handler_.Init(*collection);
    for (std::uint32_t i = 0; i < collection->CollectionSize(); ++i) {
        auto* item = dynamic_cast<EquippableInventoryItem*>(collection->Item(i).item());
        // An item already linked to a binder is passed over, so its copy is not made twice.
        if (item && !item->visuallyEquippedToBinder) handler_.EquipVisually(*item, collection->SlotAt(i));
    }
}

void CharacterEquipmentVisuals::OnDestroy() { Release(); }

// Items outlive the body: none may keep pointing at a binder of this one.
void CharacterEquipmentVisuals::Release() {
    for (CharacterEquipmentTypeBinder& binder : handler_.binders) {
        if (EquippableInventoryItem* shown = binder.inventoryItem.Get();
            shown && shown->visuallyEquippedToBinder == &binder)
            shown->visuallyEquippedToBinder = nullptr;
        binder.inventoryItem = nullptr;
    }
    // Another handler may have taken the place since, and that one is left alone. With player_
    // cleared below, a second Release does not touch the player.
    if (InventoryPlayer* player = player_.Get(); player && player->handler == &handler_) player->handler = nullptr;
    player_ = nullptr;
}

}  // namespace game
