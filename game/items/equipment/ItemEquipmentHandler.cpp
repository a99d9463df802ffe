#include "game/items/equipment/ItemEquipmentHandler.h"

#include "game/items/ItemTrigger.h"
#include "game/items/ItemWorld.h"
#include "game/items/equipment/CharacterEquipmentTypeBinder.h"
#include "game/items/equipment/SkinnedMeshBinding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "ui/general/TriggerBase.h"
#include "ui/general/TriggerInputHandler.h"

namespace game {

namespace {

void SetLayerDeep(platform::GameObject& object, int layer) {
    object.SetLayer(layer);
    platform::Transform& node = object.GetTransform();
    for (int i = 0; i < node.ChildCount(); ++i)
        if (platform::Transform* child = node.GetChild(i)) SetLayerDeep(child->GetGameObject(), layer);
}

template <class T>
void DestroyAll(platform::GameObject& object) {
    for (T* component : object.GetComponents<T>()) platform::DestroyImmediate(*component);
}

}  // namespace

platform::GameObject* MakeVisualCopy(const EquippableInventoryItem& item, bool resetScale) {
    const auto* prefab = dynamic_cast<const platform::Prefab*>(item.Prefab());
    const auto* object = dynamic_cast<const platform::GameObject*>(item.Prefab());
    if (!prefab && !object) return nullptr;
    // Made under an inactive holder, so that none of the copy's triggers wakes
    // (and registers itself) before it is taken off.
    platform::GameObject& holder = platform::GameObject::Create("VisualCopyHolder");
    holder.SetActive(false);
    platform::GameObject* made = prefab ? platform::Instantiate(*prefab, &holder.GetTransform(), false)
                                        : &platform::Instantiate(*object, &holder.GetTransform(), false);
    if (!made) {
        platform::DestroyImmediate(holder);
        return nullptr;
    }
    platform::GameObject& copy = *made;
    // Input handlers first: they hold on to the triggers.
    DestroyAll<general::TriggerInputHandlerBase>(copy);
    DestroyAll<general::TriggerBase>(copy);
    for (platform::Rigidbody* body : copy.GetComponentsInChildren<platform::Rigidbody>(true)) body->SetIsKinematic(true);
    for (platform::Rigidbody2D* body : copy.GetComponentsInChildren<platform::Rigidbody2D>(true)) body->SetIsKinematic(true);
    for (platform::Collider* collider : copy.GetComponentsInChildren<platform::Collider>(true)) collider->SetIsTrigger(true);
    for (platform::Collider2D* collider : copy.GetComponentsInChildren<platform::Collider2D>(true))
        collider->isTrigger = true;
    copy.GetTransform().SetParent(nullptr, false);
    platform::DestroyImmediate(holder);
    copy.SetActive(true);
    const ItemWorld* world = ItemWorld::Current();
    SetLayerDeep(copy, world ? world->settings.equipmentLayer : InventorySettings{}.equipmentLayer);
    if (resetScale) copy.GetTransform().SetLocalScale({1, 1, 1});
    return &copy;
}

void ItemEquipmentHandlerBase::BindSkinnedMesh(platform::GameObject& copy, CharacterEquipmentTypeBinder& binder) {
    platform::Transform* node = binder.equipTransform.Get();
    if (!node || !bindSkinnedMesh) return;
    game::BindSkinnedMesh(copy, *node, binder.rootBone.Get(), forceCopyBones);
}

// The engine simulates no cloth, so a copy has none to bind.
void ItemEquipmentHandlerBase::BindCloth(platform::GameObject&, CharacterEquipmentTypeBinder&) {}

platform::GameObject* ItemEquipmentHandlerBase::Place(EquippableInventoryItem& item,
                                                      CharacterEquipmentTypeBinder& binder,
                                                      platform::Transform* parent, int index) {
    platform::GameObject* copy = MakeVisualCopy(item, resetScale);
    if (!copy) return nullptr;
    platform::Transform& node = copy->GetTransform();
    node.SetParent(parent, false);
    if (index >= 0) node.SetSiblingIndex(index);
    node.SetLocalPosition(positionOffset);
    node.SetLocalRotation(rotationOffset);
    BindSkinnedMesh(*copy, binder);
    BindCloth(*copy, binder);
    return copy;
}

// An item object is no scene object: its visual is always a copy of its
// model, so `createCopy` has no other form here.
platform::GameObject* ItemChildEquipmentHandler::Equip(EquippableInventoryItem& item,
                                                       CharacterEquipmentTypeBinder& binder, bool) {
    platform::Transform* node = binder.equipTransform.Get();
    if (!node) return nullptr;
    return Place(item, binder, node, -1);
}

void ItemChildEquipmentHandler::UnEquip(CharacterEquipmentTypeBinder& binder, bool deleteItem) {
    if (platform::GameObject* shown = binder.currentItem.Get(); shown && deleteItem) platform::Destroy(*shown);
}

platform::GameObject* ItemReplaceEquipmentHandler::Equip(EquippableInventoryItem& item,
                                                         CharacterEquipmentTypeBinder& binder, bool) {
    platform::Transform* node = binder.equipTransform.Get();
    if (!node) return nullptr;
    platform::GameObject* copy = Place(item, binder, node->Parent(), node->GetSiblingIndex());
    if (copy) node->GetGameObject().SetActive(false);
    return copy;
}

void ItemReplaceEquipmentHandler::UnEquip(CharacterEquipmentTypeBinder& binder, bool deleteItem) {
    if (platform::Transform* node = binder.equipTransform.Get()) node->GetGameObject().SetActive(true);
    if (platform::GameObject* shown = binder.currentItem.Get(); shown && deleteItem) platform::Destroy(*shown);
}

}  // namespace game
