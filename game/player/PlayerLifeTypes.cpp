/*
 * Enters the player's life types into four registries: type information, components, saved data
 * and balance rows. Each function fills the registry it is given, or the global one for
 * components. A new type has to be added to every list that fits its role, since none is derived
 * from another.
 */
#include "game/player/PlayerLifeTypes.h"

#include <filesystem>  // before the balance headers, which use it
#include <vector>

#include "framework/balance/BalanceRowType.h"
#include "framework/state/SavedDataType.h"
#include "game/player/audio/PlayerAudioController.h"
#include "game/player/death/PlayerDeathController.h"
#include "game/player/death/PlayerDeathMigrator.h"
#include "game/player/levelup/LvlUpPopupController.h"
#include "game/player/time/TimeScaleController.h"
#include "game/player/tracking/EnemyTrackingController.h"
#include "game/player/tracking/EnemyTrackingSettings.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

// Instantiated outside the game namespace, hence the full names. The tracking settings are read as
// a whole list, the two saved records one at a time.
HF_JSON_INSTANTIATE(std::vector<game::EnemyTrackingConfig>);
HF_JSON_INSTANTIATE(game::PlayerDeathData);
HF_JSON_INSTANTIATE(game::PlayerDeathMigratorData);

namespace game {

// The widest list: it holds the plain data records as well as the models and controllers.
void RegisterPlayerLifeTypes(platform::TypeRegistry& registry) {
    registry.Register<TimeScaleController>();
    registry.Register<PlayerDeathData>();
    registry.Register<PlayerDeathModel>();
    registry.Register<PlayerDeathController>();
    registry.Register<PlayerDeathMigratorData>();
    registry.Register<PlayerDeathMigratorModel>();
    registry.Register<PlayerDeathMigrator>();
    registry.Register<LvlUpPopupController>();
    registry.Register<PlayerAudioController>();
    registry.Register<EnemyTrackingConfig>();
    registry.Register<EnemyTrackingModel>();
    registry.Register<EnemyTrackingController>();
    registry.Register<EnemyTrackingSettings>();
}

// The data records and EnemyTrackingConfig are absent because they are not components.
void RegisterPlayerLifeComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<TimeScaleController>();
    ComponentRegistry::Register<PlayerDeathModel>();
    ComponentRegistry::Register<PlayerDeathController>();
    ComponentRegistry::Register<PlayerDeathMigratorModel>();
    ComponentRegistry::Register<PlayerDeathMigrator>();
    ComponentRegistry::Register<LvlUpPopupController>();
    ComponentRegistry::Register<PlayerAudioController>();
    ComponentRegistry::Register<EnemyTrackingModel>();
    ComponentRegistry::Register<EnemyTrackingController>();
    ComponentRegistry::Register<EnemyTrackingSettings>();
    // The audio controller's messages are registered along with its component.
    PlayerAudioController::RegisterMessages();
}

// The two records that go into the saved game.
void RegisterPlayerLifeDataTypes(framework::SavedDataTypes& dataTypes) {
    dataTypes.Add<PlayerDeathData>();
    dataTypes.Add<PlayerDeathMigratorData>();
}

// EnemyTrackingConfig is a balance row, so it is kept apart from the saved data.
void RegisterPlayerLifeBalanceTypes(framework::BalanceTypes& types) { types.Add<EnemyTrackingConfig>(); }

} // namespace game
