#pragma once
// The home base's building mode: one scene component of the home location that
// lays the grid out over the ground, draws a scene object for every placed item
// of the building items model and keeps their records, and runs the placement
// flow (preview, confirm and pay; select, move, turn, put back, dismantle and
// improve placed items).
//
// The layout is the model's: every change reaches the saved layout through the
// model's save requests. An item being moved stays in the model at its old
// place, marked as moving so that the placement rules leave it out, until the
// move is confirmed (it takes its new cell and angle) or cancelled; a save point
// in between keeps it where it was.
//
// Files: BuildingAssistant.cpp (start-up, grid, drawing, building blocks),
// BuildingAssistantLooks.cpp (materials, layers, visibility),
// BuildingAssistantDamage.cpp (damage, ruins, assembly),
// BuildingAssistantWaves.cpp (the home waves), BuildingAssistantRoof.cpp,
// BuildingAssistantPlacement.cpp (entering, previews, confirming, paying),
// BuildingAssistantManage.cpp (selected items), BuildingFurnitureList.cpp.

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/building/BuildingCell.h"
#include "game/building/BuildingInventoryType.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/HomeGridLayout.h"
#include "game/building/assistant/BuildingAssistantHooks.h"
#include "game/building/assistant/BuildingMode.h"
#include "game/building/hud/TimedProgressBar.h"
#include "game/building/objects/BuildingCategory.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/building/objects/IPlacedObjectHost.h"
#include "game/locations/exits/IHomeBuildingGate.h"
#include "game/building/roof/RoofShingles.h"
#include "game/building/waves/RaidTargets.h"
#include "game/building/waves/ZombieWave.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Material.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}
namespace platform {
class AudioClip;
class GameObject;
class Transform;
}

namespace game {

class BlueprintEntity;
class BuildingHintController;
class BuildingItem;
class ItemCollectionBase;

class BuildingAssistant : public platform::Behaviour, public IPlacedObjectHost, public IHomeBuildingGate {
    HF_TYPE_BODY(BuildingAssistant)
public:
    // The layout's preferences key.
    static constexpr const char* BuildingCollection = "buildingCollection";
    static constexpr const char* kRoofOnKey = "IsRoofOn";
    static constexpr const char* kLastVisitKey = "lastDateVisit";
    static constexpr const char* kZombieWavePassedKey = "isZombieWavePassed";
    static constexpr const char* kRaiderWaveKey = "RaiderIsWave";
    static constexpr const char* kPutBackSource = "Building Put Back";
    static constexpr const char* kRemoveDestroyedSource = "Remove Destroyed";

    ~BuildingAssistant() override;

    // The live assistant of the running engine, or null.
    static BuildingAssistant* Instance();

    // Scene references (read, never set, by the component).
    platform::WeakRef<platform::GameObject> GridRoot;
    platform::WeakRef<platform::GameObject> CellsRoot;
    platform::WeakRef<platform::GameObject> ItemsRoot;
    platform::WeakRef<platform::GameObject> VehiclesRoot;
    platform::WeakRef<platform::GameObject> CellTemplate;
    platform::WeakRef<platform::GameObject> RoofShingleTemplate;
    platform::WeakRef<platform::GameObject> RoofRoot;
    std::shared_ptr<platform::Material> ValidMaterial;
    std::shared_ptr<platform::Material> InvalidMaterial;
    std::shared_ptr<platform::Material> GhostMaterial;
    std::shared_ptr<platform::Material> MarkMaterial;
    platform::WeakRef<platform::GameObject> PlayModeObject;
    platform::WeakRef<platform::GameObject> CellCursor;
    platform::WeakRef<BuildingHintController> BuildingHint;
    platform::WeakRef<TimedProgressBar> ProgressBar;
    platform::WeakRef<platform::GameObject> BuildEffectTemplate;
    platform::AudioClip* BuildSound = nullptr;
    std::vector<BuildingCategory> Categories;

    // Settings of the damage and home-wave code.
    std::int32_t WaveBandSize = 7;
    std::int32_t DefenceHitChance = 70;
    std::int32_t DefenceDamage = 80;
    std::int32_t WallLevel1HitChance = 80;
    std::int32_t WallLevel2HitChance = 70;
    std::int32_t WallLevel3HitChance = 60;
    std::int32_t WallDamage = 40;
    std::int32_t RaidChanceLevel1 = 100;
    std::int32_t RaidChanceLevel2 = 75;
    std::int32_t RaidChanceLevel3 = 50;
    std::int32_t RaidChanceLevel4 = -1;

    // Seams: the model and the bus (by default the game manager's building
    // model and the game core's bus) and the neighbours' calls.
    platform::WeakRef<BuildingItemsModel> buildingModel;
    platform::WeakRef<framework::EventManager> bus;
    BuildingAssistantHooks hooks;

    // Written by the HUD and the building window.
    bool buildingModeOn = false;
    std::optional<BuildingInventoryType> requestedInventoryType;
    std::optional<BuildingInventoryType> currentInventoryType;

    // Engine calls.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // IPlacedObjectHost.
    bool IsBuildingMode() const override { return buildingModeOn; }
    bool HasChosenBlueprint() const override { return currentBlueprint_ != nullptr; }
    std::optional<BuildingInventoryType> CurrentInventoryType() const override { return currentInventoryType; }
    bool IsPlaced(const BuildingItem* item) const override;
    void SelectPlacedItem(BuildingItem& item, platform::Vector3 position, platform::Vector3 size) override;
    // The null form logs the failure of a missing item.
    void SelectPlacedItem(BuildingItem* item, platform::Vector3 position, platform::Vector3 size);

    // IHomeBuildingGate: the home exit's level progress bar and the building HUD.
    void ShowLevelProgress() override;
    void HideLevelProgress() override;
    void ForceHideLevelProgress() override;
    void CloseBuildingHud() override { CloseHud(); }

    // Placement state.
    BuildingMode Mode() const { return mode_; }
    const BlueprintEntity* CurrentBlueprint() const { return currentBlueprint_; }
    const std::optional<BuildingCell>& SelectedCell() const { return selectedCell_; }
    BuildingItemObject* Selected() const { return selected_; }
    platform::GameObject* Preview() const { return preview_.Get(); }
    float CurrentAngle() const { return currentAngle_; }

    // The grid and the drawn base.
    const HomeGridLayout& Grid() const { return grid_; }
    const std::vector<BuildingCell>& Cells() const { return grid_.Cells; }
    const std::vector<std::unique_ptr<BuildingItemObject>>& DrawnItems() const { return drawnItems_; }
    BuildingItemsModel* Model() const;

    void LayOutGrid();
    void CreateCellObjects();
    void DrawBuildingItems();
    void DrawBuildingItem(BuildingItem& item);
    // Destroys the item objects and drops their records.
    void ClearBuildingObjects();
    void ClearBase();
    platform::GameObject* CreateItemObject(const BlueprintEntity* blueprint, const BuildingCell& cell, float rotationAngle);
    platform::GameObject* GetItemObject(const BlueprintEntity& blueprint);
    BuildingItemObject* RegisterPlacedItem(platform::GameObject& object, const BlueprintEntity& blueprint,
                                           const BuildingCell& cell, float rotateAngle, std::string_view layer);
    void RemoveBuildingItem(BuildingItemObject* record);
    void Save();
    void CloseHud();
    // The home HUD's progress bar (the floor transition's wait), or null.
    TimedProgressBar* GetProgressBar() const { return ProgressBar.Get(); }
    // The laid-out grid's own cell at an address, or null.
    BuildingCell* GridCell(std::int32_t mapI, std::int32_t mapJ);
    // The "IsRoofOn" preference (the HUD and the debug panel).
    static bool IsRoofOn();
    static void SetRoofOn(bool on);

    // Materials, layers and visibility (BuildingAssistantLooks.cpp).
    void RestoreMaterials(const BuildingItemObject& record);
    void RestoreAllMaterials();
    void RestoreItemMaterials(const BuildingItemObject& record) { RestoreMaterials(record); }
    void ApplyGhostMaterial(const BuildingItemObject& record);
    void ApplyMarkMaterial(const BuildingItemObject& record);
    static void SetLayer(platform::GameObject& object, int layer);
    // A name no layer has is logged once per name and changes nothing.
    static void SetLayer(platform::GameObject& object, std::string_view layerName);
    void SetItemsLayer(std::string_view layerName);
    void SetFurnitureLayer(std::string_view layerName);
    void SetTriggerLayer(int layerNumber);
    void SetControllersEnabled(bool enabled);
    void SetTriggerModeAll(bool enabled);
    void SetTriggerMode(BuildingItemObject* record, bool enabled);
    void MarkWalkableColliders();
    void ShowCells();
    void HideCells();
    void ShowPlayModeObject();
    void HidePlayModeObject();
    // Takes the roof down: the shingles under a shown RoofRoot go, then the root is hidden.
    void HideRoof();
    void DestroyCellObjects();
    void PrepareBuildingWindow() {}
    void HighlightByInventoryType();

    // Forwarders to the model.
    int CountPlaced(std::int32_t blueprintId) const;
    bool CanAfford(const BlueprintEntity& blueprint) const;
    bool CanAffordImprovement(const BlueprintEntity& currBlueprint, const BlueprintEntity& blueprint) const;
    static const BlueprintEntity* GetImprovedBlueprint(const BlueprintEntity& blueprint);
    static std::vector<const BlueprintEntity*> GetBuildingBlueprints();
    static const BlueprintEntity* GetBlueprintOf(const BuildingItem& bcBuildingItem);
    bool IsFloorUnderFurniture(const BuildingCell& cell) const;
    bool HasConstructionOnCell(const BuildingCell& cell) const;

    // Entering and leaving (BuildingAssistantPlacement.cpp).
    void StartBuilding(const BlueprintEntity* blueprint);
    void EnterBuildingMode(const BlueprintEntity* blueprint, bool isAutoSelectCell, BuildingMode buildingMode);
    void CancelPlacement();
    void CloseBuildingMode();
    void ResetCursor();

    // Placing.
    void SelectCell(const BuildingCell* cell, bool isAutoSelectCell = false, bool isFirstTimeAutoSelectCell = false);
    float RotatePreview();
    void ConfirmPlacement();
    // Judges CurrentBlueprint; buildBlueprint is not read.
    bool CanPlaceAt(const BlueprintEntity* buildBlueprint, BuildingCell& cell, bool isTakeMaxCount);
    // The cell itself, its mirror, or the cell turned to the next edge that
    // passes; none when no edge does.
    std::optional<BuildingCell> FindPlaceableVariant(BuildingCell& cell);
    BuildingCell MirrorCell(const BuildingCell& cell);
    void SpendResources(const BlueprintEntity& blueprint, bool isImprove);
    // Right after a piece is paid for: the stored layout and the stored bag
    // take the change together.
    void StoreWithPrice();

    // Damage and assembly (BuildingAssistantDamage.cpp). A hit lowers the
    // item's durability; at 0 or below its object shows it destroyed (or it is
    // removed when it has no destroyed form) and it stays in the model as a
    // ruin until RemoveDestroyed clears it, giving back each required item
    // whole with a chance of 25 in 100. Returns the units given back.
    void DamageBuildingItem(BuildingItem& buildingItem, float damage);
    int RemoveDestroyed(BuildingItem& buildingItem);
    // A finished mechanism's item becomes its completed form, in place.
    void AssembleItem(BuildingItem& buildingItem);

    // The home waves (BuildingAssistantWaves.cpp), both run at start-up.
    void ApplyZombieWaveDamage();
    void StartHomeWave();
    RoomMap MergeNestedRooms() const;
    std::vector<BuildingCell> ComputeRaidTargets();
    void RecomputeRaidTargets() { ComputeRaidTargets(); }
    ZombieWaveSettings WaveSettings() const;
    RaidChances RaidChanceSettings() const;

    // The roof (BuildingAssistantRoof.cpp): shingles over every room, inner
    // rooms left out; returns the rooms it was laid from.
    RoomMap BuildRoof();
    void DrawRoof(const ShingleTable& shingles);

    // Placed items (BuildingAssistantManage.cpp).
    void MoveSelected();
    void RotateSelected(float& angle);
    void PutBackSelected();
    void DismantleSelected();
    void ImproveSelected();
    int CountContainedItems(const BuildingItemObject& record) const;

    // The furniture the player can place (BuildingFurnitureList.cpp): owned
    // blueprints first.
    const std::list<std::pair<const BlueprintEntity*, bool>>& GetFurnitureList();
    bool IsFurnitureListed(const BlueprintEntity& blueprint);
    bool IsFurnitureListed();

private:
    framework::EventManager* Bus() const;
    // Whether this is the running engine's assistant (also while it is being destroyed).
    bool IsTheInstance() const;
    void ShowHint(const std::string& text, float delay, bool isGood);
    // The hooks this component answers itself unless the scene set them.
    void UseOwnParts();
    void RunStartUp();
    void ShowPreviewAtSelectedCell();
    void ShowPreview(const BuildingCell& cell, platform::Vector3 position, platform::Quaternion rotation, bool isActive);
    void DestroyPreview();
    void PlayBuildEffect(platform::GameObject& object);
    // Ends a move: at newCell and angle, or (null) where the item was.
    void FinishMove(const BuildingCell* newCell, float angle);
    void ApplyRotation(BuildingItemObject& record, const BuildingCell& cell, float angle, std::string_view layer);
    void ShowSelectionFrame(platform::Vector3 position, platform::Vector3 size);
    BuildingItemObject* FindRecord(const BuildingItem& item) const;
    std::unique_ptr<BuildingItemObject> TakeRecord(const BuildingItemObject* record);
    platform::Routine RotatePreparedBuildingItemGO(platform::WeakRef<platform::GameObject> rotateGo,
                                                    platform::WeakRef<platform::Transform> rotatePoint, float rotateAngle,
                                                    float rotateTime);

    HomeGridLayout grid_;
    std::vector<std::unique_ptr<BuildingItemObject>> drawnItems_;
    BuildingMode mode_ = BuildingMode::None;
    const BlueprintEntity* currentBlueprint_ = nullptr;
    std::optional<BuildingCell> selectedCell_;
    BuildingItemObject* selected_ = nullptr;
    // The record of the item being moved, out of drawnItems_ until the move ends.
    std::unique_ptr<BuildingItemObject> moving_;
    platform::WeakRef<platform::GameObject> preview_;
    float currentAngle_ = 0.0f;
    std::vector<ItemCollectionBase*> lootCollections_;
    std::list<std::pair<const BlueprintEntity*, bool>> furnitureList_;
    bool clonedMaterials_ = false;
};
HF_TYPE(BuildingAssistant, "Survival.Building.BuildingAssistant", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(BuildingAssistant, GridRoot, CellsRoot, ItemsRoot, VehiclesRoot, CellTemplate, RoofShingleTemplate, RoofRoot,
          ValidMaterial, InvalidMaterial, GhostMaterial, MarkMaterial, PlayModeObject, CellCursor, BuildingHint,
          ProgressBar, BuildEffectTemplate, BuildSound, Categories, WaveBandSize, DefenceHitChance, DefenceDamage,
          WallLevel1HitChance, WallLevel2HitChance, WallLevel3HitChance, WallDamage, RaidChanceLevel1, RaidChanceLevel2,
          RaidChanceLevel3, RaidChanceLevel4)

} // namespace game
