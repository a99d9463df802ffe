// The registrations and the JSON code of gathering from afar.
#include "game/map/autogather/AutoGatherTypes.h"

#include <filesystem>  // before the balance headers, which use it

#include "framework/balance/BalanceRowType.h"
#include "framework/state/SavedDataType.h"
#include "game/map/autogather/AutoGatherAllItemsController.h"
#include "game/map/autogather/AutoGatherAllItemsModel.h"
#include "game/map/autogather/AutoGatherController.h"
#include "game/map/autogather/AutoGatherData.h"
#include "game/map/autogather/AutoGatherEvents.h"
#include "game/map/autogather/AutoGatherModel.h"
#include "game/map/autogather/AutoGatherRewardModel.h"
#include "game/map/autogather/AutoGatherRows.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

// Each balance table is one JSON array, hence a vector of rows rather than a single row. These
// lines stand outside the namespace, so the types are spelled with game::.
HF_JSON_INSTANTIATE(std::vector<game::AutoGatherConfig>);
HF_JSON_INSTANTIATE(std::vector<game::AutoGatherCellGeneratorConfig>);
HF_JSON_INSTANTIATE(std::vector<game::AutoGatherItemGeneratorConfig>);
HF_JSON_INSTANTIATE(std::vector<game::AutoGatherAllItemsConfig>);
// A single record, not a list: AutoGatherRewardModel takes and hands over one AutoGatherData.
HF_JSON_INSTANTIATE(game::AutoGatherData);

namespace game {

// Each balance row type stands in three places: here, in RegisterAutoGatherBalanceTypes and in the
// JSON lines above. The saved data follows the same pattern with RegisterAutoGatherDataTypes, so a
// new table or record needs all three entries.
void RegisterAutoGatherTypes(platform::TypeRegistry& registry) {
    registry.Register<AutoGatherConfig>();
    registry.Register<AutoGatherCellGeneratorConfig>();
    registry.Register<AutoGatherItemGeneratorConfig>();
    registry.Register<AutoGatherAllItemsConfig>();
    registry.Register<AutoGatherData>();
    registry.Register<AutoGatherModel>();
    registry.Register<AutoGatherRewardModel>();
    registry.Register<AutoGatherAllItemsModel>();
    registry.Register<AutoGatherController>();
    registry.Register<AutoGatherAllItemsController>();
    registry.Register<AutoGatherUsedEvent>();
    registry.Register<AutoGatherResourceReceived>();
    registry.Register<AutoGatherResourceCheckedEvent>();
    registry.Register<AutoGatherResourceUncheckedEvent>();
}

// Only the outer record is added; the pending reward and its items are nested in its Pending
// field.
void RegisterAutoGatherDataTypes(framework::SavedDataTypes& dataTypes) { dataTypes.Add<AutoGatherData>(); }

// The first three row types are received by AutoGatherModel, which has one InjectBalance overload
// for each.
void RegisterAutoGatherBalanceTypes(framework::BalanceTypes& types) {
    types.Add<AutoGatherConfig>();
    types.Add<AutoGatherCellGeneratorConfig>();
    types.Add<AutoGatherItemGeneratorConfig>();
    types.Add<AutoGatherAllItemsConfig>();
}

// AutoGatherRewardModel is absent here because it is a plain framework::Model kept by the model
// registry; tied to the map scene, it would be reloaded from the last save point at each opening.
void RegisterAutoGatherComponents() {
    platform::ComponentRegistry::Register<AutoGatherModel>();
    platform::ComponentRegistry::Register<AutoGatherAllItemsModel>();
    platform::ComponentRegistry::Register<AutoGatherController>();
    platform::ComponentRegistry::Register<AutoGatherAllItemsController>();
}

} // namespace game
