/*
 * Announces the game manager's classes in two independent steps. RegisterGameManagerTypes puts
 * type descriptions into the registry it is given and adds two events to the shared analytics
 * descriptors. RegisterGameManagerComponents fills the static component registry and so needs no
 * argument. Each class in the second list is also in the first, so a new component belongs in
 * both.
 */
#include "game/core/manager/GameManagerRegistration.h"

#include "game/core/NamedEventRegistry.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/manager/ConstantsModel.h"
#include "game/core/EnemyTemplateRegistry.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/ProgressEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/core/manager/ProvisionsCounterView.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "services/analytics/events/AnalyticsEventDescriptors.h"

namespace game {

void RegisterGameManagerTypes(platform::TypeRegistry& registry) {
    registry.Register<IConditionEventData>();
    registry.Register<ITriggerEvent>();
    // Events that analytics aggregates name by their outside names.
    registry.Register<LevelReachedEvent>();
    registry.Register<CurrencyChangedEvent>();
    // These two events go into the analytics descriptors as well as the type registry; the other
    // events below get a type description only.
    services::AnalyticsEventDescriptors::Shared().Add<LevelReachedEvent>();
    services::AnalyticsEventDescriptors::Shared().Add<CurrencyChangedEvent>();
    // The scene controller names this interface among its bases in its own type description.
    registry.Register<ISaveSection>();
    registry.Register<GameManager>();
    registry.Register<NamedEventRegistry>();
    // The two constants types are described here but are not in the component list.
    registry.Register<ConstantConfig>();
    registry.Register<ConstantsModel>();
    registry.Register<GameManagerTimeController>();
    registry.Register<GameManagerSceneController>();
    registry.Register<GameManagerInventoryController>();
    // Type only: it derives from Object rather than Behaviour and is marked as not creatable, so
    // it has no place in the component list.
    registry.Register<GameManagerMapController>();
    registry.Register<ProvisionsCounterView>();
    registry.Register<EnemyTemplateRegistry>();
    registry.Register<SessionOpenedEvent>();
    registry.Register<SessionClosedEvent>();
    registry.Register<GameManagerLoadedEvent>();
    registry.Register<SceneLoadStartedEvent>();
    registry.Register<SceneLoadRequest>();
}

// Holds only the classes registered as scene components; events, interfaces and the map controller
// are left out.
void RegisterGameManagerComponents() {
    platform::ComponentRegistry::Register<GameManager>();
    platform::ComponentRegistry::Register<NamedEventRegistry>();
    platform::ComponentRegistry::Register<GameManagerTimeController>();
    platform::ComponentRegistry::Register<GameManagerSceneController>();
    platform::ComponentRegistry::Register<GameManagerInventoryController>();
    platform::ComponentRegistry::Register<ProvisionsCounterView>();
    platform::ComponentRegistry::Register<EnemyTemplateRegistry>();
}

} // namespace game
