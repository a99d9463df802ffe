/*
 * Registers the item module's types with the balance layer, the type registry and the component
 * registry, and loads and checks the item tables. Load fills one vector per table, then Check
 * compares the rows with each other across tables. Both send what they find through Report into
 * one problem list. Check leaves faulty rows in place, so a caller learns of them from that list
 * or from ErrorCount.
 */
#include "game/items/catalogue/ItemTables.h"

#include "game/items/InventoryRoot.h"
#include "game/items/PlayerBag.h"
#include "game/items/InventoryPlayer.h"
#include "game/items/InventoryPlayerSpawner.h"
#include "game/items/ItemTrigger.h"
#include "game/items/ItemTriggerInputHandler.h"
#include "game/items/zones/AreaStatAffector.h"
#include "game/items/zones/ProtectedRadiationArea.h"
#include "game/items/collections/CollectionPopulator.h"
#include "game/items/triggers/AdvancedTrigger.h"
#include "game/items/triggers/SelectableObjectInfo.h"
#include "game/items/description/LocationsAssetCollection.h"
#include "game/items/description/ItemDescriptorStatsAndEffectsController.h"
#include "game/items/description/ItemDescriptorWhereFindController.h"
#include "game/items/collections/PlayerSkillbar.h"
#include "game/items/equipment/PlayerEquipment.h"
#include "game/items/equipment/CharacterEquipmentVisuals.h"
#include "game/items/collections/PlayerCollection.h"
#include "platform/engine/ComponentRegistration.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "framework/balance/BalanceRowType.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemModel.h"
#include "platform/codec/Json.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// Keeps the problem for the caller and logs it at once. Only entries with isError count in
// ErrorCount; the others are warnings.
void Report(ItemTables& tables, bool isError, const std::string& table, const std::string& message) {
    tables.problems.push_back({isError, table, message});
    const std::string line = "[ItemTables] " + table + ": " + message;
    if (isError)
        platform::Log::Error(line);
    else
        platform::Log::Warning(line);
}

// The index counts from 0: the first row's ID gives "row 0, field ID".
std::string Row(std::size_t index, const std::string& field) { return "row " + std::to_string(index) + ", field " + field; }

// An unreadable file leaves `rows` as it was, a parse that throws leaves it empty, and problems
// listed in the read report leave the rows that were read.
template <class T>
void ReadTable(ItemTables& tables, const std::filesystem::path& folder, const std::string& table, std::vector<T>& rows) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(folder / table, std::ios::binary);
    if (!in) {
        Report(tables, true, table, "cannot be read from " + (folder / table).string());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    platform::JsonReadReport report;
    try {
        platform::Json::ReadInto(text.str(), rows, report);
    } catch (const platform::Error& error) {
        Report(tables, true, table, error.what());
        // Drops whatever was read before the exception, so Check never works on part of a table.
        rows.clear();
        return;
    }
    // Issues with a value count as errors, while members the row type does not know are only
    // warnings.
    for (const auto& issue : report.errors) Report(tables, true, table, issue.path + ": " + issue.message);
    for (const auto& member : report.unknownMembers) Report(tables, false, table, "unknown member " + member);
}

// The whole text must be one float: "1.5" and "+3" pass; an empty text, "5%" and " 1" fail, and so
// does "1e99", which is out of float range.
bool IsNumber(const std::string& text) {
    std::string_view view = text;
    // from_chars accepts a minus sign but no plus sign, so one leading plus is removed first.
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return !view.empty() && error == std::errc() && end == view.data() + view.size();
}

// "n" or "n-m", whole numbers.
bool IsWeaponTypeText(const std::string& text) {
    // Comparing `end` with the end of the part rejects trailing characters, which from_chars would
    // otherwise leave unread without an error.
    auto whole = [](std::string_view part) {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return !part.empty() && error == std::errc() && end == part.data() + part.size();
    };
    const std::string_view view = text;
    // Splits at the first dash: "5-3" gives "5" and "3". "5-" fails on its empty second part, and
    // "5-3-1" fails because "3-1" is not read to its end.
    const auto dash = view.find('-');
    if (dash == std::string_view::npos) return whole(view);
    return whole(view.substr(0, dash)) && whole(view.substr(dash + 1));
}

}  // namespace

// Each type added here is also registered in RegisterItemTypes, so a new table's row type goes
// into both lists.
void RegisterItemBalanceTypes(framework::BalanceTypes& types) {
    types.Add<ItemConfig>();
    types.Add<StatConfig>();
    types.Add<PouchItemConfigs>();
    types.Add<ItemRarityConfig>();
    types.Add<StatDefinition>();
    types.Add<CurrencyDefinition>();
    types.Add<EquipmentType>();
    types.Add<ItemDescriptorEffectConfig>();
    types.Add<DescriptionLocationsConfig>();
}

// Covers more than the components: rows, events, signals and the base class InventoryPlayerBase
// are registered here too. Each type that RegisterItemComponents passes to the component registry
// is in this list as well.
void RegisterItemTypes(platform::TypeRegistry& registry) {
    registry.Register<ItemConfig>();
    registry.Register<StatConfig>();
    registry.Register<PouchItemConfigs>();
    registry.Register<ItemRarityConfig>();
    registry.Register<InventoryItemConfig>();
    registry.Register<StatDefinition>();
    registry.Register<CurrencyDefinition>();
    registry.Register<ItemModel>();
    registry.Register<ItemUsedEvent>();
    registry.Register<InventoryChangedSignal>();
    registry.Register<InventoryFullSignal>();
    registry.Register<InventoryRoot>();
    registry.Register<PlayerCollection>();
    registry.Register<EquipmentType>();
    registry.Register<PlayerEquipment>();
    registry.Register<CharacterEquipmentVisuals>();
    registry.Register<InventoryPlayerBase>();
    registry.Register<InventoryPlayer>();
    registry.Register<InventoryPlayerSpawner>();
    registry.Register<PlayerSkillbar>();
    registry.Register<ItemTrigger>();
    registry.Register<CollectionPopulator>();
    registry.Register<SelectableObjectInfo>();
    registry.Register<AdvancedTrigger>();
    registry.Register<AreaStatAffector>();
    registry.Register<ProtectedRadiationArea>();
    registry.Register<ItemTriggerInputHandler>();
    registry.Register<ItemDescriptorEffectConfig>();
    registry.Register<DescriptionLocationsConfig>();
    registry.Register<ItemDescriptorStatsAndEffectsModel>();
    registry.Register<ItemDescriptorStatsAndEffectsController>();
    registry.Register<ItemDescriptorWhereFindController>();
    registry.Register<LocationsAssetCollection>();
}

// PlayerBag and LocationsAssetCollection are set up through their own static functions instead of
// the component registry call.
void RegisterItemComponents() {
    platform::ComponentRegistry::Register<InventoryRoot>();
    platform::ComponentRegistry::Register<PlayerCollection>();
    platform::ComponentRegistry::Register<PlayerEquipment>();
    platform::ComponentRegistry::Register<CharacterEquipmentVisuals>();
    platform::ComponentRegistry::Register<InventoryPlayer>();
    platform::ComponentRegistry::Register<InventoryPlayerSpawner>();
    platform::ComponentRegistry::Register<PlayerSkillbar>();
    platform::ComponentRegistry::Register<ItemTrigger>();
    PlayerBag::Serve();
    platform::ComponentRegistry::Register<CollectionPopulator>();
    platform::ComponentRegistry::Register<SelectableObjectInfo>();
    platform::ComponentRegistry::Register<AdvancedTrigger>();
    platform::ComponentRegistry::Register<AreaStatAffector>();
    platform::ComponentRegistry::Register<ProtectedRadiationArea>();
    platform::ComponentRegistry::Register<ItemTriggerInputHandler>();
    platform::ComponentRegistry::Register<ItemDescriptorStatsAndEffectsModel>();
    platform::ComponentRegistry::Register<ItemDescriptorStatsAndEffectsController>();
    platform::ComponentRegistry::Register<ItemDescriptorWhereFindController>();
    LocationsAssetCollection::RegisterAssetType();
}

// The list is built on the first call and then kept, so the reference stays valid and iterators
// from separate calls belong to the same vector. The std::find in Check relies on that.
const std::vector<std::string>& KnownEquipmentTypes() {
    static const std::vector<std::string> names{"Head", "Body", "Legs", "Boots", "Weapon", "Bag", "Skillbar"};
    return names;
}

std::size_t ItemTables::ErrorCount() const {
    return static_cast<std::size_t>(std::count_if(problems.begin(), problems.end(), [](const auto& p) { return p.isError; }));
}

// Six tables are required, and a missing one is an error. An equipment table that exists but fails
// to parse leaves its list empty; the known types stand in only when the file is absent.
ItemTables ItemTables::Load(const std::filesystem::path& balanceFolder) {
    ItemTables tables;
    ReadTable(tables, balanceFolder, "game.StatDefinition.json", tables.database.statDefinitions);
    ReadTable(tables, balanceFolder, "game.CurrencyDefinition.json", tables.database.currencies);
    ReadTable(tables, balanceFolder, "game.ItemConfig.json", tables.items);
    ReadTable(tables, balanceFolder, "game.StatConfig.json", tables.stats);
    ReadTable(tables, balanceFolder, "game.PouchItemConfigs.json", tables.pouches);
    ReadTable(tables, balanceFolder, "game.ItemRarityConfig.json", tables.rarities);
    // The equipment types are optional: without the table every known type stands, blocking nothing.
    if (std::filesystem::exists(balanceFolder / "game.EquipmentType.json"))
        ReadTable(tables, balanceFolder, "game.EquipmentType.json", tables.database.equipmentTypes);
    else
        for (const std::string& name : KnownEquipmentTypes()) tables.database.equipmentTypes.push_back({name, {}});
    // Runs after the last read because the checks need the ids and names of the other tables.
    tables.Check();
    return tables;
}

// Collects the ids and names of each table before the rows that refer to them. A table that failed
// to load therefore causes further errors: with no stat definitions, each stat row also reports an
// unknown stat.
void ItemTables::Check() {
    std::set<std::int32_t> statIds;
    // A weapon's type stat carries its animation types as text ("5-3", "6").
    std::set<std::int32_t> typeTextStats;
    for (std::size_t i = 0; i < database.statDefinitions.size(); ++i) {
        const StatDefinition& stat = database.statDefinitions[i];
        // Remembered by id because stat rows carry only the StatId; the loop over them uses this
        // set to choose the rule for Value.
        if (stat.StatName == "WeaponType") typeTextStats.insert(stat.ID);
        // insert gives false for an id already present, so the later row is the one named: ids 4,
        // 7, 4 report row 2.
        if (!statIds.insert(stat.ID).second)
            Report(*this, true, "game.StatDefinition.json", Row(i, "ID") + ": duplicate id " + std::to_string(stat.ID));
        if (stat.StatName.empty()) Report(*this, true, "game.StatDefinition.json", Row(i, "StatName") + ": empty");
    }
    std::set<std::string> currencyNames;
    std::set<std::uint32_t> currencyIds;
    for (std::size_t i = 0; i < database.currencies.size(); ++i) {
        const CurrencyDefinition& currency = database.currencies[i];
        if (!currencyIds.insert(currency.ID).second)
            Report(*this, true, "game.CurrencyDefinition.json", Row(i, "ID") + ": duplicate id " + std::to_string(currency.ID));
        if (!currencyNames.insert(currency.Name).second)
            Report(*this, true, "game.CurrencyDefinition.json", Row(i, "Name") + ": duplicate name " + currency.Name);
    }

    std::set<std::string> rarityIds;
    for (std::size_t i = 0; i < rarities.size(); ++i)
        if (!rarityIds.insert(rarities[i].RarityId).second)
            Report(*this, true, "game.ItemRarityConfig.json",
                   Row(i, "RarityId") + ": duplicate id " + rarities[i].RarityId + "; the first row is used");

    const std::string itemTable = "game.ItemConfig.json";
    // Points into `items`, which must not change while the map is in use.
    std::map<std::uint32_t, const ItemConfig*> byId;
    std::set<std::string> names;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemConfig& row = items[i];
        const std::string who = " (ItemId " + std::to_string(row.ItemId) + ")";
        // emplace keeps the first row of a repeated id, so the pouch check below judges an item by
        // its first row.
        if (!byId.emplace(row.ItemId, &row).second)
            Report(*this, true, itemTable, Row(i, "ItemId") + ": duplicate id " + std::to_string(row.ItemId) +
                                               "; the catalogue refuses this id");
        if (!names.insert(row.ItemName).second)
            Report(*this, true, itemTable, Row(i, "ItemName") + who + ": duplicate name " + row.ItemName);
        // Name gives null for a value outside the enum. This is a warning because
        // ItemAssets::TemplateIndex sends such values to the base slot.
        if (!platform::EnumNames<ItemTypeLogic>::Name(row.TypeLogic))
            Report(*this, false, itemTable, Row(i, "TypeLogic") + who + ": unknown value " + NameOf(row.TypeLogic) +
                                                ", the item uses the Base template");
        if (!platform::EnumNames<ItemNameCategory>::Name(row.ItemNameCategory))
            Report(*this, false, itemTable, Row(i, "ItemNameCategory") + who + ": unknown value " +
                                                NameOf(row.ItemNameCategory));
        if (row.MaxStackSize == 0)
            Report(*this, true, itemTable, Row(i, "MaxStackSize") + who + ": 0, no slot could hold the item");
        // Compares with the built-in names, not with the loaded equipment table, so a new type
        // must be added to KnownEquipmentTypes too. An empty text means no equipment type.
        if (!row.EquipmentType.empty() &&
            std::find(KnownEquipmentTypes().begin(), KnownEquipmentTypes().end(), row.EquipmentType) ==
                KnownEquipmentTypes().end())
            Report(*this, true, itemTable, Row(i, "EquipmentType") + who + ": unknown equipment type " + row.EquipmentType);
        // An empty currency passes here and is an error only for currency items, in the next
        // check. One row thus never gets both messages.
        if (!row.ItemCurrency.empty() && !currencyNames.count(row.ItemCurrency))
            Report(*this, true, itemTable, Row(i, "ItemCurrency") + who + ": unknown currency " + row.ItemCurrency);
        if (row.TypeLogic == ItemTypeLogic::Currency && row.ItemCurrency.empty())
            Report(*this, true, itemTable, Row(i, "ItemCurrency") + who + ": a currency item names no currency");
        // An empty RarityId is accepted silently; only a name without a row gives the warning.
        if (!row.RarityId.empty() && !rarityIds.count(row.RarityId))
            Report(*this, false, itemTable, Row(i, "RarityId") + who + ": no rarity row '" + row.RarityId +
                                                "', the item has no rarity");
    }

    // The checks are independent, so one row can report its item, stat, value and effect together.
    for (std::size_t i = 0; i < stats.size(); ++i) {
        const StatConfig& row = stats[i];
        if (!byId.count(row.ItemId))
            Report(*this, true, "game.StatConfig.json", Row(i, "ItemId") + ": unknown item " + std::to_string(row.ItemId));
        if (!statIds.count(row.StatId))
            Report(*this, true, "game.StatConfig.json", Row(i, "StatId") + ": unknown stat " + std::to_string(row.StatId));
        // Weapon types need their own rule because "5-3" would fail IsNumber. A stat id without a
        // definition is not in the set, so its value is held to the number rule.
        if (typeTextStats.count(row.StatId)) {
            if (!IsWeaponTypeText(row.Value))
                Report(*this, false, "game.StatConfig.json",
                       Row(i, "Value") + ": '" + row.Value + "' is no weapon type and reads as bare hands");
        } else if (!IsNumber(row.Value))
            Report(*this, false, "game.StatConfig.json", Row(i, "Value") + ": '" + row.Value + "' is not a number and reads as 0");
        if (!platform::EnumNames<StatDecoratorActionEffect>::Name(row.ActionEffect))
            Report(*this, true, "game.StatConfig.json", Row(i, "ActionEffect") + ": unknown value " + NameOf(row.ActionEffect));
    }

    for (std::size_t i = 0; i < pouches.size(); ++i) {
        const PouchItemConfigs& row = pouches[i];
        auto pouch = byId.find(row.ItemId);
        // The type can be judged only when the item exists, so a row gets at most one of these two
        // messages.
        if (pouch == byId.end())
            Report(*this, true, "game.PouchItemConfigs.json", Row(i, "ItemId") + ": unknown item " + std::to_string(row.ItemId));
        else if (pouch->second->TypeLogic != ItemTypeLogic::Pouch)
            Report(*this, false, "game.PouchItemConfigs.json", Row(i, "ItemId") + ": item " + std::to_string(row.ItemId) +
                                                              " is not a pouch and never opens");
        // The item a pouch yields may be of any type, even another pouch; it only has to exist.
        if (!byId.count(row.GenerateItemId))
            Report(*this, true, "game.PouchItemConfigs.json",
                   Row(i, "GenerateItemId") + ": unknown item " + std::to_string(row.GenerateItemId));
        // Equal bounds are valid and fix the amount: 2 and 2 pass, 3 and 2 are an error.
        if (row.MinStackSize > row.MaxStackSize)
            Report(*this, true, "game.PouchItemConfigs.json", Row(i, "MinStackSize") + ": above MaxStackSize");
        // Both ends are allowed, so 0 and 1 pass, while 1.5 gives a warning and stays in the row
        // unclamped.
        if (row.ChanceFactor < 0.0f || row.ChanceFactor > 1.0f)
            Report(*this, false, "game.PouchItemConfigs.json", Row(i, "ChanceFactor") + ": outside 0 .. 1");
    }
}

}  // namespace game
