#pragma once
// The art and the object templates items are made with: models, icons and
// sounds found by name (in the lists first, then in the packaged resources
// under Items/Prefabs/, Items/Sprites/ and Items/AudioClips/, cached), the
// equipment types, the currencies and stat definitions of the item database,
// and one item object template per TypeLogic.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/IItemBase.h"
#include "game/items/ItemTypes.h"

namespace platform {
class Object;
class Sprite;
}  // namespace platform

namespace game {

class InventoryItemBase;
struct ItemDatabase;

class ItemAssets {
public:
    // The database outlives the assets; the five templates start as plain items.
    explicit ItemAssets(const ItemDatabase& database);
    ~ItemAssets();

    // Named assets in the lists (object name -> asset); not owned.
    std::map<std::string, const platform::Object*, std::less<>> models;
    std::map<std::string, const platform::Sprite*, std::less<>> icons;
    std::map<std::string, const platform::Object*, std::less<>> sounds;
    std::vector<EquipmentType> equipmentTypes;

    // Consumable, Currency, Equipment and Pouch give their templates, any other value the base one.
    const InventoryItemBase& TemplateFor(ItemTypeLogic typeLogic) const;
    void SetTemplate(ItemTypeLogic typeLogic, std::unique_ptr<InventoryItemBase> itemTemplate);

    // Null for an empty name; null with the error "Not found prefabName " + name when missing.
    const platform::Object* Model(std::string_view name);
    // Null for an empty name; null with the error "Not found Icon " + name when missing.
    const platform::Sprite* Icon(std::string_view name);
    // Null for an empty name; null with the error "Not found AudioClipItems " + name when missing.
    const platform::Object* Clip(std::string_view name);
    // Null for an empty name; null with the error "Not found Currency " + name when missing.
    const CurrencyDefinition* Currency(std::string_view name) const;
    // Null for an empty name; null with the error "Not found Equipments " + name when missing.
    const EquipmentType* Equipment(std::string_view name) const;
    // Null with the error "Not found Stat <id>" when missing.
    const StatDefinition* Stat(std::int32_t id) const;

    const ItemDatabase& Database() const { return *database_; }

private:
    const ItemDatabase* database_;
    std::unique_ptr<InventoryItemBase> templates_[5];
    std::map<std::string, const platform::Object*, std::less<>> modelCache_;
    std::map<std::string, const platform::Sprite*, std::less<>> iconCache_;
    std::map<std::string, const platform::Object*, std::less<>> clipCache_;
};

}  // namespace game
