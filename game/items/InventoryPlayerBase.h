#pragma once
// The part of the inventory player that finds the player's collections by
// name (the character's equipment, the bags, the skill bar) and binds UI
// elements by their path under a root.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game {

class CharacterUI;
class ItemCollectionBase;

// A UI element found by its path ("Window/Slots") under a root.
struct UIElementBinding {
    bool enabled = true;
    std::string path;
    platform::WeakRef<platform::Transform> transform;
};
HF_RECORD(UIElementBinding, enabled, path)

class InventoryPlayerBase : public platform::Behaviour {
    HF_TYPE_BODY(InventoryPlayerBase)
public:
    bool dynamicallyFindUIElements = false;
    std::string characterCollectionName = "Character";
    std::vector<std::string> inventoryCollectionNames{"Inventory"};
    std::string skillbarCollectionName = "Skillbar";
    std::vector<UIElementBinding> uiElementBindings;

    // Looks the collections up by name; an empty name finds nothing, and a
    // name no collection has is warned about when asked.
    void FindUIElements(bool warnWhenNotFound);
    // Each enabled binding with a path: the transform at that path under root, or none.
    void BindUIElements(platform::Transform& root);

    CharacterUI* characterUI() const;
    ItemCollectionBase* characterCollection() const { return characterUI_.Get(); }
    // The live ones of the collections found, in name order.
    std::vector<ItemCollectionBase*> inventoryCollections() const;
    ItemCollectionBase* skillbarCollection() const { return skillbar_.Get(); }

protected:
    // Hands the collections found to another player (the spawner's copy).
    void CopyCollectionsTo(InventoryPlayerBase& other) const;

    platform::WeakRef<ItemCollectionBase> characterUI_;
    platform::WeakRef<ItemCollectionBase> skillbar_;
    std::vector<platform::WeakRef<ItemCollectionBase>> inventoryCollections_;
};
HF_TYPE(InventoryPlayerBase, "Tessary.Inventory.InventoryPlayerBase", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(InventoryPlayerBase, dynamicallyFindUIElements, characterCollectionName, inventoryCollectionNames,
          skillbarCollectionName, uiElementBindings)

}  // namespace game
