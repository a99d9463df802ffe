/*
 * Answers item lookups from two maps, id to owned definition and name to id, and asks the model
 * only on a miss. Both id lookups store what the model builds through Keep, so later requests get
 * the same object. Name lookups turn into an id first and then follow the id path. Live items are
 * cloned from the definition's template and handed to the current item world, which must exist by
 * then.
 */
#include "game/items/ItemController.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemEntity.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Text.h"

namespace game {
namespace {

ItemController*& CurrentSlot() {
    static ItemController* current = nullptr;
    return current;
}

bool IsBlank(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}

}  // namespace

ItemController::ItemController(ItemModel& model) : model_(&model) {}

ItemController::~ItemController() {
    // A controller that was never initialised must not clear another one's registration.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

ItemController* ItemController::Controller() { return CurrentSlot(); }

void ItemController::Initialize() {
    ItemController*& current = CurrentSlot();
    if (current && current != this) throw platform::InvalidOperationError("Another item controller is initialised");
    current = this;
}

const IItemBase& ItemController::Keep(std::unique_ptr<ItemEntity> entity, bool replaceName) {
    // Id and name are read before the move below, which leaves entity null.
    const std::uint32_t id = entity->ID();
    const std::string name = entity->ItemName();
    auto& slot = byId_[id];
    slot = std::move(entity);
    // This matters when two ids share a name. If id 5 and then id 9 are both called "Key",
    // GetItemConfig leaves the name at 5, while TryGetItemConfig moves it to 9.
    if (replaceName)
        idByName_[name] = id;
    else
        idByName_.emplace(name, id);
    return *slot;
}

const IItemBase& ItemController::GetItemConfig(std::uint32_t id) {
    if (auto it = byId_.find(id); it != byId_.end()) return *it->second;
    return Keep(model_->CreateDefinition(id), false);
}

const IItemBase* ItemController::GetItemConfigByName(std::string_view name) {
    const auto id = ItemIdByName(name);
    return id ? &GetItemConfig(*id) : nullptr;
}

std::optional<std::uint32_t> ItemController::ItemIdByName(std::string_view name) {
    if (IsBlank(name)) name = {};
    if (auto it = idByName_.find(std::string(name)); it != idByName_.end()) return it->second;
    const auto id = model_->ItemIdByName(name);
    // Only hits are stored, so an unknown name searches the model again on each call.
    if (id) idByName_.emplace(std::string(name), *id);
    return id;
}

const IItemBase* ItemController::TryGetItemConfig(std::uint32_t id) {
    if (auto it = byId_.find(id); it != byId_.end()) return it->second.get();
    auto entity = model_->TryCreateDefinition(id);
    return entity ? &Keep(std::move(entity), true) : nullptr;
}

InventoryItemBase& ItemController::InstantiateItemView(std::uint32_t id, const platform::Object*) {
    // An unknown id throws here and a missing world just below, both before anything is cloned.
    const IItemBase& definition = GetItemConfig(id);
    ItemWorld* world = ItemWorld::Current();
    if (!world) throw platform::InvalidOperationError("No item world to make item " + std::to_string(id) + " in");
    std::unique_ptr<InventoryItemBase> made = definition.ItemBasePrefab()->Clone();
    made->SetItemBase(&definition);
    InventoryItemBase& item = world->Adopt(std::move(made));
    // Listeners run after the world has adopted the item, and are not called for a definition
    // without a model.
    if (const platform::Object* model = definition.Prefab()) OnInstantiated.Invoke(model);
    return item;
}

InventoryItemBase* ItemController::InstantiateItemView(std::string_view name, const platform::Object* parent) {
    const auto id = ItemIdByName(name);
    return id ? &InstantiateItemView(*id, parent) : nullptr;
}

}  // namespace game
