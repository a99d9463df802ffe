#pragma once
// A workbench of the home base: crafts the chosen blueprint of its category
// round after round on the game clock, takes one set of ingredients from its
// ingredient collection per round and puts each round's results into its
// result collection, catches up at start the rounds that fell due while the
// game was closed, and has a level that sets the speed factor of its rounds.
//
// Used by the player it opens the scene's workbench window on its collections
// (the crafting trigger base) and hands it a CraftingWindowData record whose
// callbacks start, finish and upgrade this workbench; every change it makes
// while the window shows it is shown again (RefreshWindow). A scene without a
// workbench window opens the layout crafting window, whose craft button starts
// the workbench's own round.
//
// Its record (WorkbenchSaveData) lives under "NewWorkbenchData_" + the station
// name; its three data collections are kept by the ContainerStorage on the same
// object under the same name. A round starts only when every result row fits
// the result collection by the collection's stacking rules, and every row is
// added by those rules.
//
// Time is whole seconds since 1970 from the game's trusted clock; while the
// clock has no reading, no round starts or ends and the catch-up waits. The
// start-up waits for the blueprint catalogue, and nothing is saved before it.
//
// Its crafting effects (CraftingEffect on the same object) are bound to the
// station name when it starts, before that wait, so they show their stored
// snapshot at once; every change hands them a new one (RefreshEffect).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/crafting/IWorkbenchStationWindow.h"
#include "game/crafting/WorkbenchSaveData.h"
#include "game/crafting/effects/CraftingEffectState.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "game/crafting/CraftingLayoutTrigger.h"

namespace framework {
class EventManager;
}

namespace game {

class BlueprintEntity;
class ContainerStorage;
class CraftingEffect;
class ICraftingCategory;
class ItemCollectionBase;
class PercentModifier;
class ProductionStateView;
struct BeforeSaveEvent;

class WorkbenchController : public CraftingLayoutTrigger {
    HF_TYPE_BODY(WorkbenchController)
public:
    WorkbenchController();
    ~WorkbenchController() override;

    // Test and tool seams: the clock (whole seconds since 1970) and the bus; by
    // default the game's trusted clock and the game core's bus.
    std::function<std::int32_t()> clock;
    framework::EventManager* bus = nullptr;
    // The "Production" modifier; none counts as 0 %.
    PercentModifier* productionModifier = nullptr;

    ItemCollectionBase& upgradeItemsCollection() { return *upgrade_; }
    const WorkbenchSaveData& saveData() const { return saveData_; }
    const BlueprintEntity* currentBlueprint() const { return currentBlueprint_; }
    // Rounds produced by the last start-up catch-up.
    std::int32_t RoundsCaughtUp() const { return roundsCaughtUp_; }

    bool IsCrafting() const { return currentBlueprint_ != nullptr; }
    bool CanCraft();
    // The start test for a recipe: every result row fits, every ingredient row is held.
    bool CanCraft(const BlueprintEntity& blueprint);
    // Seconds; 0 while idle.
    float GetRoundTime() const;

    // Filled by the start-items mechanism: the round counts from TimeStartCraft.
    void SetBlueprint(const BlueprintEntity* blueprintEntity);
    // Window callbacks; the named ones do nothing for another station's name.
    void StartCraftFromWindow(const BlueprintEntity* blueprint, const std::string& nameWindow);
    void Upgrade(const std::string& nameWindow);
    void FinishRound();
    void SaveAll();

    void WriteSaveData(const WorkbenchSaveData* data) const;
    void SaveContainer();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool OnTriggerUsed(platform::GameObject* player) override;
    bool OnTriggerUnUsed(platform::GameObject* player) override;
    // The workbench window while it is the window of this workbench, else null.
    IWorkbenchStationWindow* BenchWindow() const;
    // Shows the window again with this workbench's record and items, when it shows this workbench.
    void RefreshWindow();
    // Both copy the items, then refresh the effects; neither copies while the copy is locked.
    void CopyItemsFromUIToDataCollection() override;
    void CopyItemsFromDataCollectionToUI() override;
    void LockCopy() { isCopyLocked_ = true; }
    void UnlockCopy() { isCopyLocked_ = false; }
    bool IsCopyLocked() const { return isCopyLocked_; }
    // Reads the saved collections again, then shows them in the window when it shows this workbench.
    void ReloadContainer();

    // The snapshot lists last handed to the effects.
    const std::vector<CraftingEffectItem>& effectIngredients() const { return effectIngredients_; }
    const std::vector<CraftingEffectItem>& effectResults() const { return effectResults_; }
    // Hands every crafting effect on the object the snapshot of what it crafts.
    void RefreshEffect();

protected:
    void SetWindow() override;
    // Also empties the window's upgrade slots; the items stay in this workbench.
    void DetachWindowSlots() override;
    // Its slots follow its recipes' rows, not the window's slot counts.
    bool ChecksWindowSlotCounts() const override { return false; }

private:
    CraftingWindowData MakeWindowData();
    bool WindowShowsThis() const;
    bool HasTime() const;
    std::int32_t Now() const;
    framework::EventManager* Bus() const;
    void Attach(framework::EventManager* target);
    void OnBeforeSave(const BeforeSaveEvent&);

    void StartUp();
    void LoadSaveData();
    void ResizeCollections();
    void ValidateCollections();
    bool IsCraftable(const BlueprintEntity& blueprint) const;
    void ProduceElapsedRounds();
    void StartCraft();
    void TakeIngredients();
    // False when the results found no room (nothing changed).
    bool ProduceResult();
    bool ResultsFit(const BlueprintEntity& blueprint);
    const BlueprintEntity* UpgradeOfLevel(std::int32_t level) const;
    // Hands the station's effects their snapshot and its marker what it crafts and its
    // state: crafting, results waiting, or none.
    void RefreshMarker();

    std::unique_ptr<ItemCollectionBase> upgrade_;
    // Valid while window() is: the base's weak reference says whether the window lives.
    IWorkbenchStationWindow* benchWindow_ = nullptr;
    platform::WeakRef<ContainerStorage> containerStorage_;
    platform::WeakRef<ProductionStateView> marker_;
    // Every effect on the object (a station may show a spinner and a fire at once).
    std::vector<platform::WeakRef<CraftingEffect>> craftingEffects_;
    std::vector<CraftingEffectItem> effectIngredients_;
    std::vector<CraftingEffectItem> effectResults_;
    WorkbenchSaveData saveData_;
    const BlueprintEntity* currentBlueprint_ = nullptr;
    platform::WeakRef<framework::EventManager> attached_;
    bool startupPending_ = false;
    bool started_ = false;
    // Set while the workbench goes: its effects and the item catalogue may be gone already.
    bool tearingDown_ = false;
    bool catchUpPending_ = false;
    std::int32_t roundsCaughtUp_ = 0;
    bool reportedNoRoom_ = false;
    bool isCopyLocked_ = false;
};
HF_TYPE(WorkbenchController, "Survival.Crafting.WorkbenchController", HF_BASES(CraftingLayoutTrigger), .module = "Game")
HF_RECORD_DERIVED(WorkbenchController, CraftingLayoutTrigger)

} // namespace game
