#include "game/GameTypes.h"

#include "framework/state/SavedDataType.h"
#include "game/core/ApplicationEventHub.h"
#include "game/core/BeforeSaveHandler.h"
#include "game/core/CurrencyDataModel.h"
#include "game/core/DataPlayerPrefs.h"
#include "game/core/GameBootstrap.h"
#include "game/core/GameControllersHost.h"
#include "game/core/GameCore.h"
#include "game/core/GameManagerRegistration.h"
#include "game/core/IApplicationEventHandler.h"
#include "game/core/ITickable.h"
#include "game/core/SaveController.h"
#include "game/core/SaveEvents.h"
#include "game/core/SaveToCloudPrefs.h"
#include "game/core/StartupStageEvent.h"
#include "game/core/StateManagerBase.h"
#include "game/items/ItemTables.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

void RegisterGameTypes(platform::TypeRegistry& registry) {
    registry.Register<DataPlayerPrefs>();
    registry.Register<ITickable>();
    registry.Register<RegisterTickableEvent>();
    registry.Register<UnregisterTickableEvent>();
    registry.Register<StartupStageEvent>();
    registry.Register<IApplicationEventHandler>();
    registry.Register<ApplicationEventHub>();
    registry.Register<SaveRequestedEvent>();
    registry.Register<BeforeSaveEvent>();
    registry.Register<BeforeSaveHandler>();
    registry.Register<IStateManager>();
    registry.Register<StateManagerBase>();
    registry.Register<SaveToCloudPrefs>();
    registry.Register<GameCore>();
    registry.Register<SaveController>();
    registry.Register<GameControllersHost>();
    registry.Register<GameBootstrap>();
    registry.Register<CurrencyData>();
    registry.Register<CurrencyDataModel>();
    RegisterGameManagerTypes(registry);
    RegisterItemTypes(registry);
}

void RegisterGameDataTypes(framework::SavedDataTypes& dataTypes) {
    dataTypes.Add<DataPlayerPrefs>();
    dataTypes.Add<CurrencyData>();
}

void RegisterGameComponents() {
    platform::ComponentRegistry::Register<GameBootstrap>();
    platform::ComponentRegistry::Register<SaveToCloudPrefs>();
    platform::ComponentRegistry::Register<GameControllersHost>();
    platform::ComponentRegistry::Register<GameCore>();
    platform::ComponentRegistry::Register<SaveController>();
    platform::ComponentRegistry::Register<ApplicationEventHub>();
    RegisterGameManagerComponents();
    RegisterItemComponents();
}

} // namespace game
