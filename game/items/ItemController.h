#pragma once
// The item catalogue's entry point: definitions by id or name, made on first
// request and kept for the controller's life (every request for an id gives the
// same object), and new live item objects made from a definition's template.
//
// Controller() is the initialised controller (one at a time); it is cleared when
// that controller is destroyed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/runtime/Event.h"

namespace platform {
class Object;
}

namespace game {

class IItemBase;
class InventoryItemBase;
class ItemEntity;
class ItemModel;

class ItemController {
public:
    // The model outlives the controller.
    explicit ItemController(ItemModel& model);
    ~ItemController();
    ItemController(const ItemController&) = delete;
    ItemController& operator=(const ItemController&) = delete;

    static ItemController* Controller();
    // Makes this the Controller(); another live initialised controller throws
    // InvalidOperationError("Another item controller is initialised").
    void Initialize();

    // Throws the model's KeyNotFoundError for an id no row has.
    const IItemBase& GetItemConfig(std::uint32_t id);
    const IItemBase& GetItemConfigById(std::int32_t id) { return GetItemConfig(static_cast<std::uint32_t>(id)); }
    // Null when no definition has the name.
    const IItemBase* GetItemConfigByName(std::string_view name);
    // A blank name counts as the empty one.
    std::optional<std::uint32_t> ItemIdByName(std::string_view name);
    // Null when no single row has the id.
    const IItemBase* TryGetItemConfig(std::uint32_t id);

    // A new live item of the bound ItemWorld (stack 1, no wear), made from the
    // definition's template. Throws as GetItemConfig for an unknown id, and
    // InvalidOperationError without a bound world. The parent is the scene
    // side's business and is not used here.
    InventoryItemBase& InstantiateItemView(std::uint32_t id, const platform::Object* parent = nullptr);
    InventoryItemBase& InstantiateItemView(std::int32_t id, const platform::Object* parent = nullptr) {
        return InstantiateItemView(static_cast<std::uint32_t>(id), parent);
    }
    InventoryItemBase* InstantiateItemView(std::string_view name, const platform::Object* parent = nullptr);
    // The same by item name: null when no definition has the name.
    InventoryItemBase* InstantiateItemViewByName(std::string_view name, const platform::Object* parent = nullptr) {
        return InstantiateItemView(name, parent);
    }
    // For callers that set the stack size themselves; the same as InstantiateItemView.
    InventoryItemBase& CreateItem(std::uint32_t id, const platform::Object* parent = nullptr) {
        return InstantiateItemView(id, parent);
    }

    // Raised with the item's model for every item made that has one.
    platform::Event<const platform::Object*> OnInstantiated{platform::EventErrorPolicy::LogAndContinue};

    std::size_t CachedCount() const { return byId_.size(); }

private:
    const IItemBase& Keep(std::unique_ptr<ItemEntity> entity, bool replaceName);

    ItemModel* model_;
    std::unordered_map<std::uint32_t, std::unique_ptr<ItemEntity>> byId_;
    std::unordered_map<std::string, std::uint32_t> idByName_;
};

}  // namespace game
