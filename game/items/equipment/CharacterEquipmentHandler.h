#pragma once
// Shows what the character's equipment collection holds on the character's
// body: each slot's binder names the body node, each equipment type the item
// handler that places the copy. Equipping into a binder that already shows an
// item takes that copy off first; a swap of two slots rebuilds their copies.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/items/equipment/CharacterEquipment.h"
#include "game/items/equipment/CharacterEquipmentTypeBinder.h"
#include "game/items/equipment/ItemEquipmentHandler.h"
#include "platform/runtime/Event.h"

namespace game {

class CharacterEquipmentHandler : public CharacterEquipmentHandlerBase {
public:
    // The character's attachment points, in order; set by whoever owns the body.
    std::vector<CharacterEquipmentTypeBinder> binders;
    // The item handler of each equipment type name; a type without one shows nothing.
    std::map<std::string, ItemEquipmentHandlerBase*, std::less<>> typeHandlers;

    platform::Event<CharacterEquipmentTypeBinder&, platform::GameObject&> OnEquippedVisually;
    platform::Event<CharacterEquipmentTypeBinder&, EquippableInventoryItem&> OnUnEquippedVisually;

    void SwapItems(CharacterUI& collection, std::uint32_t fromSlot, std::uint32_t toSlot) override;
    // The first slot accepting the item's equipment type; null when none does.
    const EquippableSlot* FindEquippableSlot(const EquippableInventoryItem& item) const;
    CharacterEquipmentTypeBinder* FindBinder(const EquippableSlot* slot);
    void EquipVisually(EquippableInventoryItem& item);
    void EquipVisually(EquippableInventoryItem& item, const EquippableSlot* slot) override;
    void UnEquipVisually(EquippableInventoryItem& item) override;
    virtual void UnEquipVisually(EquippableInventoryItem& item, CharacterEquipmentTypeBinder* binder);

private:
    // The handler of the slot's equipment type named as the item's; null when none.
    ItemEquipmentHandlerBase* HandlerFor(const EquippableSlot& slot, const EquippableInventoryItem& item) const;
    const EquippableSlot* SlotNamed(const std::string& name) const;
};

}  // namespace game
