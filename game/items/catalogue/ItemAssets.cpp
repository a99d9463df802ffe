/*
 * Resolves names and ids to models, icons, sounds, object templates and definitions. The three
 * kinds of asset share one search, which tries that kind's cache, then its public list, then the
 * packaged resources, and stores the result in the cache. Currencies, equipment types and stats
 * are found by linear scan and returned as pointers into their vectors, so growing or replacing
 * such a vector leaves earlier results dangling.
 */
#include "game/items/catalogue/ItemAssets.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Sprite.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// `load` runs only when the list has no entry, or a null one, for the name. While a cached asset
// is alive it wins, so a changed list entry for that name is not seen.
template <class T, class Load>
const T* Find(std::string_view name, std::map<std::string, const T*, std::less<>>& list,
              std::map<std::string, const T*, std::less<>>& cache, std::string_view loadedLog,
              std::string_view missingError, Load load) {
    if (name.empty()) return nullptr;
    // An entry whose asset has died counts as a miss; the search runs again and overwrites it.
    if (auto cached = cache.find(name); cached != cache.end() && cached->second && cached->second->IsAlive())
        return cached->second;
    const T* found = nullptr;
    if (auto listed = list.find(name); listed != list.end()) found = listed->second;
    if (!found) found = load();
    if (found) {
        cache[std::string(name)] = found;
        // The number is the cache size after the insert, so finding a name again after its asset
        // died logs the same number as before.
        platform::Log::Info(std::string(loadedLog) + " " + std::to_string(cache.size()));
    }
    if (!found || !found->IsAlive()) {
        platform::Log::Error(std::string(missingError) + std::string(name));
        return nullptr;
    }
    return found;
}

// Results index templates_ and must stay below its five slots.
std::size_t TemplateIndex(ItemTypeLogic typeLogic) {
    switch (typeLogic) {
        case ItemTypeLogic::Consumable: return 1;
        case ItemTypeLogic::Currency: return 2;
        case ItemTypeLogic::Equipment: return 3;
        case ItemTypeLogic::Pouch: return 4;
        default: return 0;
    }
}

}  // namespace

// Every slot is filled here because TemplateFor dereferences its slot without a null check.
ItemAssets::ItemAssets(const ItemDatabase& database) : database_(&database) {
    for (auto& itemTemplate : templates_) itemTemplate = std::make_unique<InventoryItemBase>();
}

// Defined here because unique_ptr needs the complete InventoryItemBase, which the header only
// declares.
ItemAssets::~ItemAssets() = default;

const InventoryItemBase& ItemAssets::TemplateFor(ItemTypeLogic typeLogic) const {
    return *templates_[TemplateIndex(typeLogic)];
}

// A null template is ignored, so no slot is ever emptied. A type without its own slot replaces the
// base template.
void ItemAssets::SetTemplate(ItemTypeLogic typeLogic, std::unique_ptr<InventoryItemBase> itemTemplate) {
    if (itemTemplate) templates_[TemplateIndex(typeLogic)] = std::move(itemTemplate);
}

const platform::Object* ItemAssets::Model(std::string_view name) {
    return Find<platform::Object>(name, models, modelCache_, "Loaded Prefabs", "Not found prefabName ", [&] {
        auto* assets = platform::AssetDatabase::Current();
        return assets ? static_cast<const platform::Object*>(assets->LoadObject("Items/Prefabs/" + std::string(name)))
                      : nullptr;
    });
}

const platform::Sprite* ItemAssets::Icon(std::string_view name) {
    return Find<platform::Sprite>(name, icons, iconCache_, "Loaded Sprites", "Not found Icon ", [&] {
        auto* assets = platform::AssetDatabase::Current();
        return assets ? static_cast<const platform::Sprite*>(
                            assets->Load<platform::Sprite>("Items/Sprites/" + std::string(name)))
                      : nullptr;
    });
}

const platform::Object* ItemAssets::Clip(std::string_view name) {
    return Find<platform::Object>(name, sounds, clipCache_, "Loaded Audio", "Not found AudioClipItems ", [&] {
        auto* assets = platform::AssetDatabase::Current();
        return assets ? static_cast<const platform::Object*>(assets->LoadObject("Items/AudioClips/" + std::string(name)))
                      : nullptr;
    });
}

const CurrencyDefinition* ItemAssets::Currency(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const CurrencyDefinition& currency : database_->currencies)
        if (currency.Name == name) return &currency;
    platform::Log::Error("Not found Currency " + std::string(name));
    return nullptr;
}

// Searches this object's own equipmentTypes, not the list in the database.
const EquipmentType* ItemAssets::Equipment(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const EquipmentType& type : equipmentTypes)
        if (type.name == name) return &type;
    platform::Log::Error("Not found Equipments " + std::string(name));
    return nullptr;
}

const StatDefinition* ItemAssets::Stat(std::int32_t id) const {
    for (const StatDefinition& definition : database_->statDefinitions)
        if (definition.ID == id) return &definition;
    platform::Log::Error("Not found Stat " + std::to_string(id));
    return nullptr;
}

}  // namespace game
