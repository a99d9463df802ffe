#include "game/items/InventoryPlayerBase.h"

#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/CharacterUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "ui/inventory/InventoryUIUtility.h"

namespace game {

namespace {

ItemCollectionBase* Lookup(const std::string& name, bool warn, const platform::Object* context) {
    if (name.empty()) return nullptr;
    ItemCollectionBase* found = ItemCollectionBase::FindByName(name);
    if (!found && warn)
        platform::Log::Warning("Player instantiation :: Collection with name (" + name + ") not found!", context);
    return found;
}

}  // namespace

void InventoryPlayerBase::FindUIElements(bool warnWhenNotFound) {
    characterUI_ = Lookup(characterCollectionName, warnWhenNotFound, this);
    inventoryCollections_.clear();
    for (const std::string& name : inventoryCollectionNames)
        inventoryCollections_.emplace_back(Lookup(name, warnWhenNotFound, this));
    skillbar_ = Lookup(skillbarCollectionName, warnWhenNotFound, this);
}

void InventoryPlayerBase::BindUIElements(platform::Transform& root) {
    for (UIElementBinding& binding : uiElementBindings) {
        if (!binding.enabled || binding.path.empty()) continue;
        platform::Transform* found = nullptr;
        inventory::InventoryUIUtility::FindChildByPath(root, binding.path, found);
        if (!found)
            platform::Log::Warning("No UI element at " + binding.path + " under " + root.GetGameObject().Name(), this);
        binding.transform = found;
    }
}

CharacterUI* InventoryPlayerBase::characterUI() const { return dynamic_cast<CharacterUI*>(characterUI_.Get()); }

std::vector<ItemCollectionBase*> InventoryPlayerBase::inventoryCollections() const {
    std::vector<ItemCollectionBase*> live;
    for (const auto& collection : inventoryCollections_)
        if (ItemCollectionBase* alive = collection.Get()) live.push_back(alive);
    return live;
}

void InventoryPlayerBase::CopyCollectionsTo(InventoryPlayerBase& other) const {
    other.characterUI_ = characterUI_;
    other.inventoryCollections_ = inventoryCollections_;
    other.skillbar_ = skillbar_;
}

}  // namespace game
