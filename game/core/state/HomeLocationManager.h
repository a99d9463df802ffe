#pragma once
// Which home applies to the player (HomeLocationState) and the one-time
// placing of the new home's start items. A saved state manager of priority 0:
// the tutorial manager (priority 1) is injected before it, so a new record
// reads whether the home tutorial is completed.
//
// A new record is Version1 for a player who completed the home tutorial and
// Version2 otherwise. A save made before this record existed (a home layout is
// stored but no record) gets Version2 with the setup already done, so its base
// is left as it is.
//
// ApplyHomeLocation places the start items once the home's building model
// exists (the home scene's HomeBaseLayout calls it). Placing is idempotent: an
// item already standing (same blueprint, cell and edge) is skipped, so an
// application cut short by a failure is completed at the next one, never
// doubled. The setup flag is written after the layout that holds the items,
// in one save of the preferences store.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/state/HomeLocationState.h"
#include "game/core/state/IHomeBase.h"
#include "game/core/state/SavedStateManager.h"

namespace game {

// Whether the home's layout was found stored when this run loaded it; served by
// the composition root (game/CoreFeatures.cpp).
bool HomeLayoutWasStored();

class HomeLocationManager final : public SavedStateManager<HomeLocationState> {
    HF_TYPE_BODY(HomeLocationManager)
public:
    static constexpr const char* kSaveKey = "HomeLocationManager_State";
    static constexpr const char* kTag = "[HomeLocationManager] ";

    std::string_view SaveKey() const override { return kSaveKey; }
    const HomeLocationState& State() const { return state_; }

    // Duplicates are removed at the next application (memory only).
    void RequestDuplicateCheck() { state_.CheckHomeLocationForDuplicates = true; }

    // Removes duplicates when asked; then, for a Version2 home not yet set up,
    // places the start items, saves the layout and the setup flag. The number
    // of items added. A failure of a start item reaches the caller before the
    // flag is set.
    int ApplyHomeLocation(IHomeBase& base);

    // The list positions (ascending) that the duplicate rule removes from these
    // blueprint ids: family {19, 146} and family {29, 169, 281}, each only when
    // it has two items or more; "first" is the first in list order.
    static std::vector<std::size_t> FindDuplicates(const std::vector<std::int32_t>& blueprintIds);

protected:
    void LoadData() override;
    void CreateNewState() override;
    void MigrateOldSystemState(bool& succeed) override;
    void InternalInit() override { Serialize(false); }

private:
    // Asked for the settings when the home is applied: the asset is read only
    // when a home scene needs it. The data provider outlives the registry.
    IBasicLocationSettingsLoader* settingsLoader_ = nullptr;
};
HF_TYPE(HomeLocationManager, "Survival.CoreLogic.HomeLocation.HomeLocationManager", HF_BASES(StateManagerBase),
        .module = "Game")

} // namespace game
