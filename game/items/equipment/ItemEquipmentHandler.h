#pragma once
// How one equipment type's item is placed on a body node: a copy of the
// item's model goes under the node (child) or in the node's place (replace,
// which hides the node while the copy is shown). Skinned copies are bound to
// the character's skeleton; a copy with cloth takes the body's capsules.


#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class GameObject;
class Transform;
}

namespace game {

class EquippableInventoryItem;
struct CharacterEquipmentTypeBinder;

// A copy of the item's model that is only a visual: no trigger, input
// handler or item component, kinematic bodies, trigger colliders, active, on
// the equipment layer, and at unit scale when asked. Null when the item has
// no model.
platform::GameObject* MakeVisualCopy(const EquippableInventoryItem& item, bool resetScale);

class ItemEquipmentHandlerBase {
public:
    virtual ~ItemEquipmentHandlerBase() = default;
    bool resetScale = true;
    bool bindSkinnedMesh = true;
    bool forceCopyBones = false;
    bool useCapsuleColliders = false;
    platform::Vector3 positionOffset{0, 0, 0};
    platform::Quaternion rotationOffset{0, 0, 0, 1};

    virtual void BindSkinnedMesh(platform::GameObject& copy, CharacterEquipmentTypeBinder& binder);
    virtual void BindCloth(platform::GameObject& copy, CharacterEquipmentTypeBinder& binder);
    // The placed copy; null when there was nothing to place.
    virtual platform::GameObject* Equip(EquippableInventoryItem& item, CharacterEquipmentTypeBinder& binder,
                                        bool createCopy) = 0;
    virtual void UnEquip(CharacterEquipmentTypeBinder& binder, bool deleteItem) = 0;

protected:
    // Makes the copy, parents it at `index` under `parent` (-1: last) and binds it.
    platform::GameObject* Place(EquippableInventoryItem& item, CharacterEquipmentTypeBinder& binder,
                                platform::Transform* parent, int index);
};

class ItemChildEquipmentHandler : public ItemEquipmentHandlerBase {
public:
    platform::GameObject* Equip(EquippableInventoryItem& item, CharacterEquipmentTypeBinder& binder,
                                bool createCopy) override;
    void UnEquip(CharacterEquipmentTypeBinder& binder, bool deleteItem) override;
};

class ItemReplaceEquipmentHandler : public ItemEquipmentHandlerBase {
public:
    platform::GameObject* Equip(EquippableInventoryItem& item, CharacterEquipmentTypeBinder& binder,
                                bool createCopy) override;
    void UnEquip(CharacterEquipmentTypeBinder& binder, bool deleteItem) override;
};

}  // namespace game
