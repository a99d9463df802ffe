#pragma once
// The balance rows of crafting: blueprints, what each consumes and yields, the
// crafting categories (a station kind or a list shown in a window) and the
// weapon-ammunition pairs. One JSON array per row type in content/balance,
// named by the registered type name; a field a row omits keeps the default
// given here. Enumerations are stored as their numbers.

#include <cstdint>
#include <string>

#include "game/player/AmmunitionConfig.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

enum class BlueprintCategoryType : std::int32_t {
    Food = 0,
    Ammunition = 1,
    Factory = 2,
    Warehouse = 3,
    Defense = 4,
    Decoration = 5,
    Radio = 6,
    Constraction = 7,
    Transport = 8,
};

enum class CraftingCategoryType : std::int32_t {
    Weapons = 0,
    Resources = 1,
    Food = 2,
    Clothes = 3,
    Furniture = 4,
    Building = 5,
    Mechanism = 6,
    CarpentryTable = 7,
    Bonfire = 8,
    WaterCollector = 9,
    Garden = 10,
    ArmorerDesk = 11,
    MeatDryer = 12,
    MeltingPlant = 13,
    StoneCutter = 14,
    MedicalTable = 15,
    Trader = 16,
    SewingTable = 17,
    WorkbenchNails = 18,
    SkinDryer = 19,
    Repair = 20,
    Mill = 21,
    BreadMaker = 22,
    Smithy = 23,
    WaterTank = 24,
    Heal = 25,
    Quest = 26,
    Transport = 27,
    OilRig = 28,
    ChemicalLabratory1 = 29,
    ChemicalLabratory2 = 30,
    ChemicalLabratory3 = 31,
    ImprovedMeltingPlant = 32,
    ArmorUpgradeTable = 33,
    SpecialWeaponTable = 34,
    SpecialBlueprint = 35,
    MedicalTableLaboratory = 36,
};

// What a placed item is on the home grid.
enum class ConstructionType : std::int32_t {
    Floor = 0,
    Construction = 1,
    Furniture = 2,
    VehicleCompleted = 3,
    FurnitureCompleted = 4,
    Ground = 5,
    GroundOrFloor = 6,
};

// One blueprint. Times are seconds at speed factor 1.
struct CraftingBlueprintConfig {
    // The player level from which the blueprint is available.
    std::int32_t AccessLevel = 1;
    std::int32_t BlueprintId = 0;
    std::int32_t LotId = 0;
    // Known to the player; the standard crafting lists show only such blueprints.
    bool PlayerLearnedBlueprint = true;
    float CraftingTimeDuration = 0.0f;
    // For a workbench upgrade: the factor the upgraded workbench takes on (must be above 0).
    float WorkbenchSpeedFactor = 0.0f;
    std::int32_t WorkbenchLevel = 0;
    std::int32_t WorkbenchUpgradeCount = 0;
    BlueprintCategoryType BlueprintCategory = BlueprintCategoryType::Ammunition;
    game::ConstructionType ConstructionType = ConstructionType::Floor;
    std::int32_t Row = 1;
    std::int32_t Col = 1;
    bool IsRotate = false;
    bool IsLimitedCount = false;
    std::int32_t MaxCount = 0;
    std::int32_t Level = 1;
    game::ConstructionType NeedConstructionType = ConstructionType::Floor;
    std::int32_t NeedConstructionLevel = 0;
    bool IsCanImproved = false;
    // Shared by the blueprints of one improvement chain (the next step has Level + 1).
    std::string ImproveName;
    bool IsCanAssembled = false;
    std::string AssembledName;
    // Key under "Building_Popup/" of the hint; Hint is the text used without one.
    std::string HintLocalize;
    std::string Hint;
    bool IsBox = false;
    bool IsBuilding = false;
    bool IsCanBeRuined = false;
    bool IsDefenceFurn = false;
    float MaxDurability = 200.0f;
    // The research price in blueprint points; 0 when the level alone opens it.
    std::int32_t AccessPoints = 0;
    bool IsFinding = false;
};
HF_RECORD(CraftingBlueprintConfig, AccessLevel, BlueprintId, LotId, PlayerLearnedBlueprint, CraftingTimeDuration,
          WorkbenchSpeedFactor, WorkbenchLevel, WorkbenchUpgradeCount, BlueprintCategory, ConstructionType, Row, Col,
          IsRotate, IsLimitedCount, MaxCount, Level, NeedConstructionType, NeedConstructionLevel, IsCanImproved,
          ImproveName, IsCanAssembled, AssembledName, HintLocalize, Hint, IsBox, IsBuilding, IsCanBeRuined,
          IsDefenceFurn, MaxDurability, AccessPoints, IsFinding)
HF_TYPE(CraftingBlueprintConfig, "game.CraftingBlueprintConfig", HF_NO_BASES)

// An item a blueprint consumes; rows keep the recipe's order.
struct CraftingBlueprintRequiredItemsConfig {
    std::int32_t BlueprintId = 0;
    std::int32_t Count = 0;
    std::int32_t ItemId = 0;
};
HF_RECORD(CraftingBlueprintRequiredItemsConfig, BlueprintId, Count, ItemId)
HF_TYPE(CraftingBlueprintRequiredItemsConfig, "game.CraftingBlueprintRequiredItemsConfig", HF_NO_BASES)

// An item a blueprint yields; rows keep the recipe's order.
struct CraftingBlueprintResultItemsConfig {
    std::int32_t BlueprintId = 0;
    std::int32_t Count = 0;
    std::int32_t ItemId = 0;
};
HF_RECORD(CraftingBlueprintResultItemsConfig, BlueprintId, Count, ItemId)
HF_TYPE(CraftingBlueprintResultItemsConfig, "game.CraftingBlueprintResultItemsConfig", HF_NO_BASES)

// A crafting category: its blueprint lists are ids joined by ";".
struct CraftingCategoryConfig {
    std::string CategoryId;
    std::string CategoryIconName;
    // The whole localisation key of the category's name.
    std::string KeyLocalize;
    // The station's own item.
    std::int32_t ItemID = 0;
    CraftingCategoryType CategoryType = CraftingCategoryType::Weapons;
    std::int32_t Rows = 0;
    std::int32_t Cols = 0;
    std::string ListBlueprints;
    std::string ListUpgradeBlueprints;
    // Part of the player's own crafting (the craft badge counts only these).
    bool IsCraftInHero = false;
    // Read by nothing; kept so the table format stays whole.
    bool IsShowInDescriptionAsWorkbenchCraft = false;
};
HF_RECORD(CraftingCategoryConfig, CategoryId, CategoryIconName, KeyLocalize, ItemID, CategoryType, Rows, Cols,
          ListBlueprints, ListUpgradeBlueprints, IsCraftInHero, IsShowInDescriptionAsWorkbenchCraft)
HF_TYPE(CraftingCategoryConfig, "game.CraftingCategoryConfig", HF_NO_BASES)

} // namespace game
