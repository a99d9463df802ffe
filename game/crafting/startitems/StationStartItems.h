#pragma once
// Gives a marked workbench its first contents, once per station: the
// ingredients and results of its category's first blueprint, in the amounts
// the workbench settings name for the bench, or else the counts the
// start-items table names for its category. The blueprint is not selected: a
// selected blueprint whose round never started would finish at once and make
// a result from ingredients it never took. The platform preferences store
// keeps "SpawnedWithItem" + the display name once it is done, outside every
// save of the game's own state. A bench neither lists is tried again at the
// next start. It waits for the blueprint catalogue, as the station does.

#include <string>

#include "game/crafting/startitems/StationStartItemsTable.h"
#include "game/crafting/startitems/WorkbenchSettingsAsset.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class WorkbenchController;

class StationStartItems : public platform::Behaviour {
    HF_TYPE_BODY(StationStartItems)
public:
    static constexpr const char* kMark = "(StartItem)";
    static constexpr const char* kKeyPrefix = "SpawnedWithItem";

    // Scene setting.
    platform::WeakRef<StationStartItemsTable> table;
    // The amounts named for this very bench by its display name; they come
    // before the category's entry of the table.
    platform::WeakRef<WorkbenchSettingsAsset> settings;
    // The station gets start items (as does one whose display name carries kMark).
    bool marked = false;
    // The station's own key for the once-only flag; empty: its display name.
    std::string stationKey;

    bool IsMarked() const;
    bool LootIsSet() const;
    void SetLootIsSet();
    // Fills the station now when it is due; true once the station is settled
    // (filled now or before, or never to be filled).
    bool TryFill();

protected:
    void Start() override;
    void Update() override;

private:
    // The bench's own entry of the settings, else its category's of the table.
    const StationStartItemsEntry* EntryFor(const WorkbenchController& station, const std::string& categoryId);
    std::string Key() const;
    std::string NameKey() const;
    bool pending_ = false;
    StationStartItemsEntry named_;
};
HF_TYPE(StationStartItems, "Survival.Crafting.StationStartItems", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(StationStartItems, table, marked, stationKey, settings)

}  // namespace game
